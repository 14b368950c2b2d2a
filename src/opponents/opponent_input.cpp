#include "opponents/opponent_input.h"

namespace holdem {

Board shownBoard(const Board& board, Stage stage) {
  Board shown = board;
  for (int i = boardCardsShown(stage); i < kBoardCardCount; ++i) shown[i] = kNotShown;
  return shown;
}

OpponentInput opponentInput(const TableState& ts, int seat) {
  OpponentInput in;
  in.sight.stage = ts.stage;
  in.sight.hole = ts.hole[seat];
  in.sight.board = shownBoard(ts.board, ts.stage);
  in.sight.toCall = ts.toCall;
  in.sight.cash = ts.cash[seat];
  in.sight.bet = betsBig(ts.stage) ? ts.bigBet : ts.smallBet;
  in.sight.looseBettor = ts.looseBettor == 1;
  in.levelThreshold = ts.levelThreshold;
  in.userHole = ts.hole[You];
  return in;
}

}  // namespace holdem
