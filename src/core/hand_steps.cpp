/*
 * Updates the table state at fixed points of a hand: the start of a deal, the drawing, the buttons
 * on offer and the tally of the user's bets. The functions keep no state of their own and work on
 * the TableState they are given. beginDeal leaves the fold and all-in flags alone; clearHandFlags
 * resets those separately.
 */
#include "core/hand_steps.h"

#include "settings/ini_keys.h"
#include "table/money.h"

namespace holdem {

namespace {
constexpr int kOutWhenOneOpponentLeft = kOpponentCount - 1;
// A user who bets four or more a deal on average counts as loose.
constexpr int kLooseBetPerDeal = 4;
}  // namespace

void beginDeal(TableState& ts, Desktop& desktop, SettingsStore& settings,
               std::optional<AiLevel> level) {
  ts.potPaid = 0;
  setAllHighlights(ts, false);
  clearOpponentAreasAndBoard(ts, desktop);
  // Without a level the threshold of the earlier deals stays in force.
  if (level) ts.levelThreshold = levelThreshold(*level);
  ts.handsDealt = addMoney(ts.handsDealt, 1);
  writeSetting(settings, kBackgroundKey, ts.backgroundIndex);
}

HandStartedEvent handStartOf(const TableState& ts, RuleSet rules) {
  HandStartedEvent e;
  e.rules = rules;
  e.smallBet = ts.smallBet;
  e.bigBet = ts.bigBet;
  e.smallBlind = ts.smallBlind;
  e.bigBlind = ts.bigBlind;
  e.aiLevel = aiLevelNumberOf(ts.levelThreshold);
  e.hole = ts.hole;
  e.board = ts.board;
  return e;
}

void drawTable(TableState& ts, Desktop& desktop) {
  ts.uncontested = (ts.folded[You] == 1 && ts.outCount == kOutWhenOneOpponentLeft) ? 1 : 0;
  desktop.drawTable(ts);
}

void clearOpponentAreasAndBoard(const TableState& ts, Desktop& desktop) {
  desktop.clearCardArea(ts, CardArea::Board);
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
    desktop.clearCardArea(ts, cardAreaOf(seat));
}

void clearHandFlags(TableState& ts) {
  ts.folded.fill(0);
  ts.wentAllIn.fill(0);
  ts.lastRaiser.fill(0);
  ts.outCount = 0;
  ts.potTakenUncontested = 0;
}

void offerHandActions(TableState& ts) {
  ts.actions.deal = false;
  ts.actions.checkOrCall = true;
  ts.actions.raise = true;
  ts.actions.fold = true;
}

void offerDealOnly(TableState& ts) {
  ts.actions.deal = true;
  ts.actions.checkOrCall = false;
  ts.actions.raise = false;
  ts.actions.fold = false;
}

void offerNothing(TableState& ts) {
  // Borrows the three withdrawn buttons from offerDealOnly, then withdraws Deal as well.
  offerDealOnly(ts);
  ts.actions.deal = false;
}

void noteUserBet(TableState& ts, std::int32_t paid) {
  ts.userBetTotal = addMoney(ts.userBetTotal, paid);
  // The + 1 rules out a division by zero, and 64 bits keep it from overflowing. With 9 hands
  // dealt, a total of 40 gives 4 and counts as loose; 39 gives 3 and does not.
  const std::int64_t perDeal = std::int64_t{ts.userBetTotal} / (std::int64_t{ts.handsDealt} + 1);
  ts.looseBettor = perDeal >= kLooseBetPerDeal ? 1 : 0;
}

}  // namespace holdem
