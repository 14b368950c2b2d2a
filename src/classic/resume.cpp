#include "classic/hand.h"
#include "classic/opponent_turns.h"
#include "classic/user_actions.h"

namespace holdem {

void resumeAfterCall(TableState& ts, ClassicContext play) {
  const int raiser = waitingRaiser(ts);
  if (raiser == 0) return;
  ts.lastRaiser[raiser] = 0;
  // The call is paid in full whatever the user's cash.
  const std::int32_t paid = payFromSeat(ts, You, ts.toCall);
  report(play, ts, EventKind::Call, You, paid);
  // Pre-flop the raiser answers too (its raise was the big blind); later the seats after it
  // have already answered inside its turn.
  const int lastToAnswer = ts.stage == Stage::PreFlop ? raiser : raiser - 1;
  answerBet(ts, play, kFirstOpponent, lastToAnswer);
  // Raise comes back only while the hand runs: the answers may have ended it uncontested.
  if (ts.phase == HandPhase::HandRuns) ts.actions.raise = true;
  ts.toCall = 0;
  if (isPostFlop(ts.stage))
    for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
      if (isActive(ts, seat)) setStatus(ts, seat, Status::Blank);
  runTurns(ts, play, raiser + 1, kLastOpponent);
}

}  // namespace holdem
