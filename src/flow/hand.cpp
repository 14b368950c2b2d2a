#include "flow/hand.h"

namespace holdem {

namespace {
constexpr int kOutWhenOneOpponentLeft = kOpponentCount - 1;
}  // namespace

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
  offerDealOnly(ts);
  ts.actions.deal = false;
}

}  // namespace holdem
