/*
 * Turns the table's stage into its report and keeps the phase and the offered buttons in step.
 */
#include "classic/hand.h"

namespace holdem {

void reportStage(ClassicContext play, const TableState& ts) {
  switch (ts.stage) {
    case Stage::Flop:
      return report(play, ts, EventKind::Flop);
    case Stage::Turn:
      return report(play, ts, EventKind::Turn);
    case Stage::River:
      return report(play, ts, EventKind::River);
    case Stage::PreFlop:
    case Stage::Showdown:
      return;
  }
}

// The phase decides more than buttons: after a call, Raise returns only if the phase is still
// HandRuns.
void enterPhase(TableState& ts, HandPhase phase) {
  ts.phase = phase;
  switch (phase) {
    case HandPhase::HandRuns:
      return offerHandActions(ts);
    case HandPhase::BetweenHands:
      return offerDealOnly(ts);
    case HandPhase::MatchOver:
      return offerNothing(ts);
  }
}

}  // namespace holdem
