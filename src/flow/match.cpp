#include "flow/match.h"

#include "core/match_start.h"
#include "flow/deal.h"
#include "flow/hand.h"
#include "flow/options.h"
#include "table/deck.h"

namespace holdem {

void startUp(TableState& ts, Desktop& desktop, SettingsStore& settings) {
  // The first hand runs from the start, even when a settings write fails before its deal.
  ts.phase = HandPhase::HandRuns;
  beginStartUp(ts, desktop, settings);
  ts.stage = Stage::PreFlop;
  clearHandFlags(ts);
  ts.deck = orderedDeck();
  shuffleAndDeal(ts);  // leaves the deck for the first hand's shuffle
  setLimitStep(ts, kFirstLimitStep);
  ts.stageSeat = kRobotCode;
  ts.blindSeat = kRobotCode;
  report(desktop, ts, EventKind::MatchStarted);
  dealHand(ts, desktop, kRobotCode);
}

bool startNewMatch(TableState& ts, Desktop& desktop, std::string_view initialCashText) {
  if (!confirmNewMatchCash(ts, desktop, initialCashText)) return false;
  report(desktop, ts, EventKind::MatchStarted);
  setStatus(ts, You, Status::Blank);
  ts.result = {};
  clearHandFlags(ts);
  ts.stage = Stage::PreFlop;
  ts.stageSeat = kRobotCode;
  ts.blindSeat = kRobotCode;
  enterPhase(ts, HandPhase::HandRuns);
  clearOpponentAreasAndBoard(ts, desktop);
  // The cards of the second deal are the ones played.
  dealHand(ts, desktop, kRobotCode);
  shuffleAndDeal(ts);
  drawTable(ts, desktop);
  desktop.reportMatch(CardsDealtEvent{ts.hole, ts.board});
  return true;
}

}  // namespace holdem
