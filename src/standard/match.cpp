#include <algorithm>
#include <limits>
#include <string>

#include "core/hand_steps.h"
#include "core/match_start.h"
#include "core/option_ranges.h"
#include "core/options.h"
#include "errors.h"
#include "settings/ini_keys.h"
#include "settings/startup_load.h"
#include "standard/betting.h"
#include "standard/hand_end.h"
#include "standard/standard_game.h"
#include "standard/strong_choice.h"
#include "table/deck.h"
#include "table/money.h"

namespace holdem::standard {

namespace {

constexpr std::int32_t kMostChipsOfASeat = std::numeric_limits<std::int32_t>::max() / kSeatCount;

// The button before a match's first hand: the first hand's button is the next seat with chips,
// Pinhead when all have them, so that its blinds are the classic game's first blinds.
constexpr int kButtonBeforeMatch = Champ;

void startMatchState(StandardTable& st) {
  TableState& ts = st.table;
  // A seat's chips never go below zero under these rules: a cash below zero (a hand-edited
  // settings file, New game with a negative cash) is a seat out of the match. Nor may a seat hold
  // more than the table's 32-bit sums can add up for eight seats: a pot must never saturate.
  for (std::int32_t& cash : ts.cash) cash = std::clamp(cash, 0, kMostChipsOfASeat);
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
  if (st.pendingLimitStep) setLimitStep(ts, *st.pendingLimitStep);
  st.pendingLimitStep.reset();
}

void postBlind(StandardTable& st, int seat, std::int32_t blind, bool big) {
  const std::int32_t paid = putIn(st, seat, blind);
  st.action[seat] = st.table.cash[seat] == 0 ? SeatAction::AllIn
                    : big                    ? SeatAction::BigBlind
                                             : SeatAction::SmallBlind;
  setStatus(st.table, seat, big ? Status::BigBlind : Status::SmallBlind);
  logPublicAction(st, seat, big ? strong::Move::BigBlind : strong::Move::SmallBlind, paid);
}

// Every seat's cash set outside play to `cash`.
void reportCashAdjusted(StandardOutputs out, std::int32_t cash) {
  for (int seat = 0; seat < kSeatCount; ++seat) out.events.publish(CashAdjustedEvent{seat, cash});
}

void applyPendingCash(StandardTable& st, StandardOutputs out) {
  if (!st.pendingCash) return;
  st.table.cash.fill(*st.pendingCash);
  reportCashAdjusted(out, *st.pendingCash);
  st.pendingCash.reset();
}

HandStartedEvent handStarted(const StandardTable& st,
                             const std::array<std::int32_t, kSeatCount>& cashBefore) {
  const TableState& ts = st.table;
  HandStartedEvent e = handStartOf(ts, RuleSet::Standard);
  e.button = st.button;
  e.smallBlindSeat = st.smallBlindSeat;
  e.bigBlindSeat = st.bigBlindSeat;
  e.smallBlindPosted = st.handBet[st.smallBlindSeat];
  e.bigBlindPosted = st.handBet[st.bigBlindSeat];
  e.smallBlindAllIn = e.smallBlindPosted > 0 && ts.cash[st.smallBlindSeat] == 0;
  e.bigBlindAllIn = e.bigBlindPosted > 0 && ts.cash[st.bigBlindSeat] == 0;
  e.cash = cashBefore;
  for (int seat = 0; seat < kSeatCount; ++seat) e.dealtIn[seat] = st.inHand[seat] == 1;
  return e;
}

// New game answered Yes while a hand runs: the hand ends unplayed, with the cash it had.
void abandonHand(StandardTable& st, StandardOutputs out,
                 const std::array<std::int32_t, kSeatCount>& cash) {
  if (!handRuns(st)) return;
  st.table.phase = HandPhase::BetweenHands;
  HandEndedEvent e;
  e.ending = HandEnding::Abandoned;
  e.cash = cash;
  out.events.publish(e);
}

}  // namespace

void startUp(StandardTable& st, StandardOutputs out, SettingsStore& settings) {
  TableState& ts = st.table;
  beginStartUp(ts, out.view, settings);
  ts.deck = orderedDeck();
  setLimitStep(ts, kFirstLimitStep);
  startMatchState(st);
  out.events.publish(MatchStartedEvent{RuleSet::Standard, ts.initialCash, ts.cash});
  dealHand(st, out);
}

bool startNewMatch(StandardTable& st, StandardOutputs out, std::string_view initialCashText) {
  TableState& ts = st.table;
  const auto cashBefore = ts.cash;
  repaintPicture(st, out);
  if (!confirmNewMatchCash(ts, out.view, initialCashText)) return false;
  abandonHand(st, out, cashBefore);
  startMatchState(st);
  out.events.publish(MatchStartedEvent{RuleSet::Standard, ts.initialCash, ts.cash});
  clearOpponentAreasAndBoard(ts, out.view);
  dealHand(st, out);
  return true;
}

void dealNextHand(StandardTable& st, StandardOutputs out, SettingsStore& settings,
                  std::optional<AiLevel> level) {
  TableState& ts = st.table;
  beginDeal(ts, out.view, settings, level);
  applyPendingCash(st, out);
  if (endMatchIfOver(st, out)) return;
  dealHand(st, out);
}

void dealHand(StandardTable& st, StandardOutputs out) {
  TableState& ts = st.table;
  if (st.pendingLimitStep) setLimitStep(ts, *st.pendingLimitStep);
  st.pendingLimitStep.reset();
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
  st.publicActions.clear();
  st.potsWon = 0;
  st.potWinners = {};
  ts.phase = HandPhase::BetweenHands;
  st.toAct = kNobody;
  ts.toCall = 0;
  if (endMatchIfNoHand(st, out)) return;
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
  drawTable(ts, out.view);
  ts.phase = HandPhase::HandRuns;
  offerDealOnly(ts);
  ts.actions.caption = CheckOrCall::Call;
  const auto cashBefore = ts.cash;
  postBlind(st, st.smallBlindSeat, ts.smallBlind, false);
  postBlind(st, st.bigBlindSeat, ts.bigBlind, true);
  out.events.publish(handStarted(st, cashBefore));
  // The big blind is the round's first bet, whatever the seat could pay of it.
  st.currentBet = st.fullBet = ts.bigBlind;
  st.bets = 1;
  openRound(st);
  st.toAct = nextSeat(st.bigBlindSeat, [&st](int s) { return st.owesAction[s] == 1; });
  runBetting(st, out);
}

void applyBettingLimit(StandardTable& st, int step) {
  if (step < kLowestLimitStep || step > kHighestLimitStep) return;
  if (!handRuns(st)) return holdem::applyBettingLimit(st.table, step);
  st.pendingLimitStep = step;
}

void applyInitialCash(StandardTable& st, StandardOutputs out, SettingsStore& settings,
                      std::string_view text) {
  // Either way one box is shown, over the picture as it stands.
  repaintPicture(st, out);
  if (!handRuns(st)) {
    if (const auto value = setInitialCash(st.table, out.view, settings, text))
      reportCashAdjusted(out, *value);
    return;
  }
  const auto value = acceptedOptionValue(out.view, text);
  if (!value) return;
  st.table.initialCash = *value;
  out.view.message("New initial cash value confirmation", kOptionsCaption);
  writeSetting(settings, kInitialCashKey, *value);
  st.pendingCash = *value;
}

}  // namespace holdem::standard
