#include "classic/opponent_turns.h"

#include "classic/hand.h"
#include "classic/showdown.h"
#include "opponents/raise_odds.h"
#include "opponents/respond.h"

namespace holdem {

namespace {

void call(TableState& ts, ClassicContext play, int seat) {
  setStatus(ts, seat, Status::Calls);
  const std::int32_t paid = payFromSeat(ts, seat, ts.toCall);
  report(play, ts, EventKind::Call, seat, paid);
}

// The stage seat passes to the first active seat after the folding one, else to the user.
PositionCode nextStageSeat(const TableState& ts, int folding) {
  for (int s = folding + 1; s <= kLastOpponent; ++s)
    if (isActive(ts, s)) return positionCodeOf(s);
  return kUserCode;
}

void fold(TableState& ts, ClassicContext play, int seat) {
  play.view.clearCardArea(ts, cardAreaOf(seat));
  setStatus(ts, seat, Status::Folds);
  ts.folded[seat] = 1;
  ++ts.outCount;
  report(play, ts, EventKind::Fold, seat);
  if (ts.outCount == kAllOpponentsOut) userWinsUncontested(ts, play);
  // Also when the fold has just ended the hand.
  if (ts.stageSeat == positionCodeOf(seat)) ts.stageSeat = nextStageSeat(ts, seat);
}

// Pre-flop the status keeps its text, such as "Calls" or "big blind"; there is nothing to pay.
void check(TableState& ts, ClassicContext play, int seat) {
  if (ts.stage == Stage::PreFlop) return;
  setStatus(ts, seat, Status::Check);
  report(play, ts, EventKind::Check, seat);
}

// The raise is paid in full whatever the raiser's cash. The later seats answer it at once; the
// earlier ones answer only after the user, and their statuses are blanked.
void raise(TableState& ts, ClassicContext play, int seat, std::int32_t amount) {
  ts.status[seat] = {Status::Raises, 0, true};
  ts.toCall = amount;
  const std::int32_t paid = payFromSeat(ts, seat, ts.toCall);
  report(play, ts, EventKind::Raise, seat, paid);
  for (int s = kFirstOpponent; s < kSeatCount; ++s) ts.lastRaiser[s] = (s == seat) ? 1 : 0;
  answerBet(ts, play, seat + 1, kLastOpponent);
  for (int s = kFirstOpponent; s < seat; ++s)
    if (isActive(ts, s)) setStatus(ts, s, Status::Blank);
  ts.actions.caption = CheckOrCall::Call;
  ts.actions.raise = false;
}

}  // namespace

void answerBet(TableState& ts, ClassicContext play, int first, int last) {
  for (int seat = first; seat <= last; ++seat) {
    if (!isActive(ts, seat)) continue;
    if (respond(opponentInput(ts, seat), ts.random) == Answer::Call)
      call(ts, play, seat);
    else
      fold(ts, play, seat);
  }
}

void takeTurn(TableState& ts, ClassicContext play, int seat) {
  if (ts.stageSeat == positionCodeOf(seat) && ts.stage < Stage::Showdown) {
    ts.stage = nextStage(ts.stage);
    drawTable(ts, play.view);
    reportStage(play, ts);
  }
  if (ts.stage == Stage::Showdown) {
    showdown(ts, play);
    return;
  }
  ts.lastRaiser[seat] = 0;
  if (!isActive(ts, seat)) return;
  ts.toCall = 0;
  if (const std::int32_t amount = chooseRaise(opponentInput(ts, seat).sight, ts.random);
      amount != 0)
    raise(ts, play, seat, amount);
  else
    check(ts, play, seat);
}

void runTurns(TableState& ts, ClassicContext play, int first, int last) {
  for (int seat = first; seat <= last; ++seat) {
    takeTurn(ts, play, seat);
    if (ts.stage == Stage::Showdown || ts.lastRaiser[seat] == 1) break;
  }
}

}  // namespace holdem
