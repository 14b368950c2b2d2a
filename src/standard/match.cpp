#include "flow/match.h"

#include <algorithm>
#include <string>

#include "errors.h"
#include "flow/hand.h"
#include "flow/options.h"
#include "settings/integer_reader.h"
#include "settings/startup_load.h"
#include "standard/betting.h"
#include "standard/hand_end.h"
#include "standard/standard_game.h"
#include "standard/strong_choice.h"
#include "table/deck.h"
#include "table/money.h"

namespace holdem::standard {

namespace {

constexpr int kFirstLimitStep = 1;
// The button before a match's first hand: the first hand's button is the next seat with chips,
// Pinhead when all have them, so that its blinds are the classic game's first blinds.
constexpr int kButtonBeforeMatch = Champ;

void startMatchState(StandardTable& st) {
  TableState& ts = st.table;
  ts.rules = RuleSet::Standard;
  ts.result = {};
  ts.stage = Stage::PreFlop;
  ts.stageSeat = kRobotCode;
  ts.blindSeat = kRobotCode;
  clearHandFlags(ts);
  setAllHighlights(ts, false);
  st.button = kButtonBeforeMatch;
  st.pendingCash.reset();
  st.observed = {};
}

void postBlind(StandardTable& st, Desktop& desktop, int seat, std::int32_t blind, bool big) {
  const std::int32_t paid = putIn(st, seat, blind);
  st.action[seat] = st.table.cash[seat] == 0 ? SeatAction::AllIn
                    : big                    ? SeatAction::BigBlind
                                             : SeatAction::SmallBlind;
  setStatus(st.table, seat, big ? Status::BigBlind : Status::SmallBlind);
  logPublicAction(st, seat, big ? strong::Move::BigBlind : strong::Move::SmallBlind, paid);
  report(desktop, st.table, big ? EventKind::PostBigBlind : EventKind::PostSmallBlind, seat, paid);
}

void applyPendingCash(StandardTable& st, Desktop& desktop) {
  if (!st.pendingCash) return;
  st.table.cash.fill(*st.pendingCash);
  for (int seat = 0; seat < kSeatCount; ++seat)
    report(desktop, st.table, EventKind::Adjust, seat, *st.pendingCash);
  st.pendingCash.reset();
}

// The range and messages of the options boxes, as the classic handlers have them.
constexpr std::int32_t kLowestAccepted = 100;
constexpr std::int32_t kHighestAccepted = 1000000;
constexpr const char* kOptionsCaption = "Options";

}  // namespace

void startUp(StandardTable& st, Desktop& desktop, SettingsStore& settings) {
  TableState& ts = st.table;
  beginStartUp(ts, desktop, settings);
  ts.deck = orderedDeck();
  setLimitStep(ts, kFirstLimitStep);
  startMatchState(st);
  report(desktop, ts, EventKind::MatchStarted);
  dealHand(st, desktop);
}

void startNewMatch(StandardTable& st, Desktop& desktop, std::string_view initialCashText) {
  TableState& ts = st.table;
  if (!confirmNewMatchCash(ts, desktop, initialCashText)) return;
  startMatchState(st);
  report(desktop, ts, EventKind::MatchStarted);
  clearOpponentAreasAndBoard(ts, desktop);
  dealHand(st, desktop);
}

void dealNextHand(StandardTable& st, Desktop& desktop, SettingsStore& settings,
                  std::optional<AiLevel> level) {
  TableState& ts = st.table;
  ts.potPaid = 0;
  setAllHighlights(ts, false);
  clearOpponentAreasAndBoard(ts, desktop);
  if (level) ts.levelThreshold = levelThreshold(*level);
  ts.handsDealt = addMoney(ts.handsDealt, 1);
  settings.writeInteger("Background", "Color", ts.backgroundIndex);
  applyPendingCash(st, desktop);
  if (endMatchIfOver(st, desktop)) return;
  dealHand(st, desktop);
}

void dealHand(StandardTable& st, Desktop& desktop) {
  TableState& ts = st.table;
  ts.rules = RuleSet::Standard;
  ts.result = {};
  ts.potPaid = 0;
  ts.pot = 0;
  ts.stage = Stage::PreFlop;
  clearHandFlags(ts);
  setAllHighlights(ts, false);
  for (auto& s : ts.status) s = {};
  st.roundBet.fill(0);
  st.handBet.fill(0);
  st.action.fill(SeatAction::None);
  st.won.fill(0);
  st.pots = 0;
  st.publicActions.count = 0;
  int withChips = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const bool dealtIn = ts.cash[seat] > 0;
    st.inHand[seat] = dealtIn ? 1 : 0;
    ts.sitsOut[seat] = dealtIn ? 0 : 1;
    ts.outCount += ts.sitsOut[seat];
    withChips += dealtIn;
  }
  // Heads-up the button posts the small blind; else the two seats with chips after it do.
  const auto hasChips = [&ts](int s) { return ts.cash[s] > 0; };
  st.button = nextSeat(st.button, hasChips);
  st.smallBlindSeat = withChips == 2 ? st.button : nextSeat(st.button, hasChips);
  st.bigBlindSeat = nextSeat(st.smallBlindSeat, hasChips);
  ts.button = st.button;
  ts.blindSeat = positionCodeOf(st.bigBlindSeat);
  ts.stageSeat = ts.blindSeat;
  ts.smallBlind = std::max(ts.smallBet / 2, 1);
  ts.bigBlind = ts.smallBet;

  shuffleAndDeal(ts);
  drawTable(ts, desktop);
  st.handRuns = true;
  offerDealOnly(ts);
  ts.actions.caption = CheckOrCall::Call;
  report(desktop, ts, EventKind::HandStarted);
  postBlind(st, desktop, st.smallBlindSeat, ts.smallBlind, false);
  postBlind(st, desktop, st.bigBlindSeat, ts.bigBlind, true);
  // The big blind is the round's first bet, whatever the seat could pay of it.
  st.currentBet = ts.bigBlind;
  st.bets = 1;
  openRound(st);
  st.toAct = nextSeat(st.bigBlindSeat, [&st](int s) { return st.owesAction[s] == 1; });
  runBetting(st, desktop);
}

void applyInitialCash(StandardTable& st, Desktop& desktop, SettingsStore& settings,
                      std::string_view text) {
  if (!st.handRuns) return holdem::applyInitialCash(st.table, desktop, settings, text);
  const auto value = parseInteger(text);
  if (!value) return desktop.message("Invalid value", kOptionsCaption);
  if (*value < kLowestAccepted || *value > kHighestAccepted)
    return desktop.message("the value is off limits", kOptionsCaption);
  st.table.initialCash = *value;
  desktop.message("New initial cash value confirmation", kOptionsCaption);
  settings.writeInteger("Cash", "initial", *value);
  st.pendingCash = *value;
}

}  // namespace holdem::standard
