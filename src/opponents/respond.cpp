#include "opponents/respond.h"

namespace holdem {

bool peekSaysCall(const OpponentInput& in, std::int32_t ownStrength, std::int32_t board,
                  Random& random) {
  // The user's gain over the board, without the rule that an equal strength counts as none.
  const SeatSight& sight = in.sight;
  const std::int32_t userGain =
      scoreStrength(cardsAtStage(sight.stage, sight.board, in.userHole), sight.stage).strength -
      board;
  const int roll = random.rollPercent();
  return roll > in.levelThreshold && ownStrength > userGain;
}

Answer respond(const OpponentInput& in, Random& random) {
  const SeatSight& sight = in.sight;
  const std::int32_t board = boardStrength(sight.stage, sight.board);
  const DecisionInputs judged{handOverBoard(sight, board), sight.looseBettor};
  // Both rolls are taken, in this order, whatever the first one says.
  const bool oddsSayCall = callOddsSayCall(sight, judged, random);
  const bool peekSayCall = peekSaysCall(in, judged.hand.strength, board, random);
  const bool canPay = std::int64_t{sight.cash} - sight.toCall >= 0;
  return (oddsSayCall || peekSayCall) && canPay ? Answer::Call : Answer::Fold;
}

bool callOddsSayCall(const TableState& ts, const DecisionInputs& in, Random& random) {
  return callOddsSayCall(opponentInput(ts, You).sight, in, random);
}

bool peekSaysCall(const TableState& ts, std::int32_t ownStrength, std::int32_t board,
                  Random& random) {
  return peekSaysCall(opponentInput(ts, You), ownStrength, board, random);
}

Answer respond(const TableState& ts, int seat, Random& random) {
  return respond(opponentInput(ts, seat), random);
}

}  // namespace holdem
