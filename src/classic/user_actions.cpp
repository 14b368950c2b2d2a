#include "classic/user_actions.h"

#include "classic/hand.h"
#include "classic/opponent_turns.h"
#include "classic/showdown.h"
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
void advanceStageAtUser(TableState& ts, ClassicContext play) {
  if (ts.stageSeat == kUserCode) {
    ts.stage = nextStage(ts.stage);
    drawTable(ts, play.view);
    reportStage(play, ts);
  }
}

}  // namespace

void userRaise(TableState& ts, ClassicContext play) {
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
  report(play, ts, EventKind::Raise, You, saturate(paid));
  setStatus(ts, You, Status::Blank);
  // Pre-flop only the seats up to the waiting big blind answer the raise.
  if (ts.stage == Stage::PreFlop) {
    if (const int raiser = waitingRaiser(ts); raiser != 0) {
      noteUserBet(ts, ts.toCall);
      answerBet(ts, play, kFirstOpponent, raiser);
    }
  }
  blankActiveOpponents(ts);
  ts.lastRaiser.fill(0);
  if (isPostFlop(ts.stage)) {
    noteUserBet(ts, ts.toCall);
    answerBet(ts, play, kFirstOpponent, kLastOpponent);
  }
  advanceStageAtUser(ts, play);
  if (ts.stage == Stage::Showdown) {
    showdown(ts, play);
  } else if (ts.outCount != kAllOpponentsOut) {
    ts.toCall = 0;
    runTurns(ts, play, kFirstOpponent, kLastOpponent);
  }
}

void userCheckOrCall(TableState& ts, ClassicContext play) {
  ts.potPaid = 0;
  setStatus(ts, You, Status::Blank);
  ts.actions.caption = CheckOrCall::Check;
  setAllHighlights(ts, false);
  if (ts.stage == Stage::PreFlop) ts.toCall = ts.smallBet;
  if (waitingRaiser(ts) != 0) {
    resumeAfterCall(ts, play);
  } else {
    for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) setStatus(ts, seat, Status::Blank);
    ts.toCall = 0;
    report(play, ts, EventKind::Check, You);
    noteUserBet(ts, ts.toCall);
    runTurns(ts, play, kFirstOpponent, kLastOpponent);
  }
  advanceStageAtUser(ts, play);
  if (ts.stage == Stage::Showdown) showdown(ts, play);
  // Pre-flop ends with the user's first Check/Call.
  if (ts.stage == Stage::PreFlop) {
    ts.stage = Stage::Flop;
    drawTable(ts, play.view);
    reportStage(play, ts);
  }
}

void userFold(TableState& ts, ClassicContext play) {
  ts.potPaid = 0;
  play.view.clearCardArea(ts, CardArea::You);
  setAllHighlights(ts, false);
  setStatus(ts, You, Status::YouFold);
  ts.actions.caption = CheckOrCall::Check;
  ts.stage = Stage::Showdown;
  enterPhase(ts, HandPhase::BetweenHands);
  // The remaining opponents go to the showdown among themselves.
  ts.folded[You] = 1;
  report(play, ts, EventKind::Fold, You);
  drawTable(ts, play.view);
  showdown(ts, play);
}

}  // namespace holdem
