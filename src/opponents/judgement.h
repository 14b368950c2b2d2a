#pragma once
// What an opponent judges every decision by: its own seven cards against the board it can see.
#include <cstdint>

#include "eval/hand_score.h"
#include "opponents/opponent_input.h"

namespace holdem {

// The inputs of a decision's rule tables.
struct DecisionInputs {
  HandScore hand;  // the seat's hand; strength 0 when it is no better than the board's
  bool looseBettor = false;
};

// The seven cards an opponent judges at this stage: the two hole cards given, then the board
// cards shown, with placeholders for the ones still to come.
SevenCards cardsAtStage(Stage stage, const Board& board, const HoleCards& hole);

// The strength of the board as it can be seen, scored with placeholders for the hole cards.
std::int32_t boardStrength(Stage stage, const Board& board);

// The seat's hand scored at this stage; a strength equal to the board's counts as none (0).
HandScore handOverBoard(const SeatSight& sight, std::int32_t boardStrength);

DecisionInputs decisionInputs(const SeatSight& sight);

// The same on the classic table, for the seat given.
SevenCards cardsAtStage(const TableState& ts, const HoleCards& hole);
std::int32_t boardStrength(const TableState& ts);
HandScore handOverBoard(const TableState& ts, int seat, std::int32_t boardStrength);
DecisionInputs decisionInputs(const TableState& ts, int seat);

}  // namespace holdem
