#include "classic/match.h"

#include "classic/deal.h"
#include "classic/hand.h"
#include "classic/options.h"
#include "core/match_start.h"
#include "table/deck.h"

namespace holdem {

void startUp(TableState& ts, ClassicContext play, SettingsStore& settings) {
  // The first hand runs from the start, even when a settings write fails before its deal.
  ts.phase = HandPhase::HandRuns;
  beginStartUp(ts, play.view, settings);
  ts.stage = Stage::PreFlop;
  clearHandFlags(ts);
  ts.deck = orderedDeck();
  shuffleAndDeal(ts);  // leaves the deck for the first hand's shuffle
  setLimitStep(ts, kFirstLimitStep);
  ts.stageSeat = kRobotCode;
  ts.blindSeat = kRobotCode;
  report(play, ts, EventKind::MatchStarted);
  dealHand(ts, play, kRobotCode);
}

bool startNewMatch(TableState& ts, ClassicContext play, std::string_view initialCashText) {
  if (!confirmNewMatchCash(ts, play.view, initialCashText)) return false;
  report(play, ts, EventKind::MatchStarted);
  setStatus(ts, You, Status::Blank);
  ts.result = {};
  clearHandFlags(ts);
  ts.stage = Stage::PreFlop;
  ts.stageSeat = kRobotCode;
  ts.blindSeat = kRobotCode;
  enterPhase(ts, HandPhase::HandRuns);
  clearOpponentAreasAndBoard(ts, play.view);
  // The cards of the second deal are the ones played.
  dealHand(ts, play, kRobotCode);
  shuffleAndDeal(ts);
  drawTable(ts, play.view);
  report(play, ts, EventKind::CardsDealt);
  return true;
}

}  // namespace holdem
