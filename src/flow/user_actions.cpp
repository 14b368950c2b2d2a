#include "flow/user_actions.h"

#include "flow/hand.h"
#include "flow/opponent_turns.h"
#include "flow/showdown.h"
#include "table/money.h"

namespace holdem {

namespace {

constexpr int kMinimumCashToRaise = 2;

std::int32_t betOfStage(const TableState& ts) {
  return betsBig(ts.stage) ? ts.bigBet : ts.smallBet;
}

void blankActiveOpponents(TableState& ts) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
    if (isActive(ts, seat)) setStatus(ts, seat, Status::Blank);
}

// The user is the stage seat: the stage advances after the user's action.
void advanceStageAtUser(TableState& ts, Desktop& desktop) {
  if (ts.stageSeat == kUserCode) {
    ts.stage = nextStage(ts.stage);
    drawTable(ts, desktop);
    reportStage(desktop, ts);
  }
}

}  // namespace

void userRaise(TableState& ts, Desktop& desktop) {
  setAllHighlights(ts, false);
  ts.potPaid = 0;
  if (ts.cash[You] < kMinimumCashToRaise) return;
  ts.actions.caption = CheckOrCall::Check;
  // Pre-flop the user also calls the big blind, and the opponents are asked for the big bet.
  std::int64_t paid = payFromSeat(ts, You, betOfStage(ts));
  ts.toCall = betOfStage(ts);
  if (ts.stage == Stage::PreFlop) {
    paid += payFromSeat(ts, You, ts.smallBet);
    ts.toCall = ts.bigBet;
  }
  report(desktop, ts, EventKind::Raise, You, saturate(paid));
  setStatus(ts, You, Status::Blank);
  // Pre-flop only the seats up to the waiting big blind answer the raise.
  if (ts.stage == Stage::PreFlop) {
    if (const int raiser = waitingRaiser(ts); raiser != 0) {
      noteUserBet(ts, ts.toCall);
      answerBet(ts, desktop, kFirstOpponent, raiser);
    }
  }
  blankActiveOpponents(ts);
  ts.lastRaiser.fill(0);
  if (isPostFlop(ts.stage)) {
    noteUserBet(ts, ts.toCall);
    answerBet(ts, desktop, kFirstOpponent, kLastOpponent);
  }
  advanceStageAtUser(ts, desktop);
  if (ts.stage == Stage::Showdown) {
    showdown(ts, desktop);
  } else if (ts.outCount != kAllOpponentsOut) {
    ts.toCall = 0;
    runTurns(ts, desktop, kFirstOpponent, kLastOpponent);
  }
}

void userCheckOrCall(TableState& ts, Desktop& desktop) {
  ts.potPaid = 0;
  setStatus(ts, You, Status::Blank);
  ts.actions.caption = CheckOrCall::Check;
  setAllHighlights(ts, false);
  if (ts.stage == Stage::PreFlop) ts.toCall = ts.smallBet;
  if (waitingRaiser(ts) != 0) {
    resumeAfterCall(ts, desktop);
  } else {
    for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) setStatus(ts, seat, Status::Blank);
    ts.toCall = 0;
    report(desktop, ts, EventKind::Check, You);
    noteUserBet(ts, ts.toCall);
    runTurns(ts, desktop, kFirstOpponent, kLastOpponent);
  }
  advanceStageAtUser(ts, desktop);
  if (ts.stage == Stage::Showdown) showdown(ts, desktop);
  // Pre-flop ends with the user's first Check/Call.
  if (ts.stage == Stage::PreFlop) {
    ts.stage = Stage::Flop;
    drawTable(ts, desktop);
    reportStage(desktop, ts);
  }
}

void userFold(TableState& ts, Desktop& desktop) {
  ts.potPaid = 0;
  desktop.clearCardArea(ts, CardArea::You);
  setAllHighlights(ts, false);
  setStatus(ts, You, Status::YouFold);
  ts.actions.caption = CheckOrCall::Check;
  ts.stage = Stage::Showdown;
  enterPhase(ts, HandPhase::BetweenHands);
  // The remaining opponents go to the showdown among themselves.
  ts.folded[You] = 1;
  report(desktop, ts, EventKind::Fold, You);
  drawTable(ts, desktop);
  showdown(ts, desktop);
}

}  // namespace holdem
