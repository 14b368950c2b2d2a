#include "opponents/judgement.h"

#include <array>

namespace holdem {
namespace {

// The placeholders stand for the cards an opponent cannot see. All distinct and below every real
// rank and suit, they never pair, share a suit or make a run, and add no kicker; an empty board
// scores as its highest placeholder (-12 before the flop), which no seat's own hand can equal, so
// that pre-flop every hand counts. The values themselves are the classic game's.
constexpr HoleCards kUnseenHole{unseenCard(-45), unseenCard(-55)};

// A cell below: a placeholder value, or kShown for the board card dealt at that position.
constexpr std::int32_t kShown = 0;

// clang-format off
// The board by stage; the river and the showdown show all five.
//                                                 flop 1   flop 2   flop 3   turn     river
constexpr std::array<std::array<std::int32_t, kBoardCardCount>, 3> kUnseenBoard{{
    {{-12,     -33,     -27,     -23,     -17}},     // pre-flop
    {{kShown,  kShown,  kShown,  -23,     -17}},     // flop
    {{kShown,  kShown,  kShown,  kShown,  -10}},     // turn
}};
// clang-format on

}  // namespace

SevenCards cardsAtStage(Stage stage, const Board& board, const HoleCards& hole) {
  SevenCards cards{hole[0], hole[1], board[0], board[1], board[2], board[3], board[4]};
  if (stage < Stage::River) {
    const auto& row = kUnseenBoard[static_cast<std::size_t>(stageNumber(stage) - 1)];
    for (int i = 0; i < kBoardCardCount; ++i)
      if (row[i] != kShown) cards[kHoleCardCount + i] = unseenCard(row[i]);
  }
  return cards;
}

std::int32_t boardStrength(Stage stage, const Board& board) {
  return scoreStrength(cardsAtStage(stage, board, kUnseenHole), stage).strength;
}

HandScore handOverBoard(const SeatSight& sight, std::int32_t board) {
  HandScore hand = scoreStrength(cardsAtStage(sight.stage, sight.board, sight.hole), sight.stage);
  if (hand.strength == board) hand.strength = 0;
  return hand;
}

DecisionInputs decisionInputs(const SeatSight& sight) {
  return {handOverBoard(sight, boardStrength(sight.stage, sight.board)), sight.looseBettor};
}

SevenCards cardsAtStage(const TableState& ts, const HoleCards& hole) {
  return cardsAtStage(ts.stage, shownBoard(ts.board, ts.stage), hole);
}

std::int32_t boardStrength(const TableState& ts) {
  return boardStrength(ts.stage, shownBoard(ts.board, ts.stage));
}

HandScore handOverBoard(const TableState& ts, int seat, std::int32_t board) {
  return handOverBoard(opponentInput(ts, seat).sight, board);
}

DecisionInputs decisionInputs(const TableState& ts, int seat) {
  return decisionInputs(opponentInput(ts, seat).sight);
}

}  // namespace holdem
