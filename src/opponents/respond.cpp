#include "opponents/respond.h"

namespace holdem {

bool peekSaysCall(const TableState& ts, std::int32_t ownStrength, std::int32_t board,
                  Random& random) {
  // The user's gain over the board, without the rule that an equal strength counts as none.
  const std::int32_t userGain =
      scoreStrength(cardsAtStage(ts, ts.hole[You]), ts.stage).strength - board;
  const int roll = random.rollPercent();
  return roll > ts.levelThreshold && ownStrength > userGain;
}

Answer respond(const TableState& ts, int seat, Random& random) {
  const std::int32_t board = boardStrength(ts);
  const DecisionInputs in{handOverBoard(ts, seat, board), ts.looseBettor == 1};
  // Both rolls are taken, in this order, whatever the first one says.
  const bool oddsSayCall = callOddsSayCall(ts, in, random);
  const bool peekSayCall = peekSaysCall(ts, in.hand.strength, board, random);
  const bool canPay = std::int64_t{ts.cash[seat]} - ts.toCall >= 0;
  return (oddsSayCall || peekSayCall) && canPay ? Answer::Call : Answer::Fold;
}

}  // namespace holdem
