#pragma once
// What an opponent decides from, as one value that the rules being played build for the seat:
// the cards it may see and what it knows of the betting. Nothing reaches the opponents through
// any other field of a table.
#include <cstdint>

#include "table/card.h"
#include "table/stage.h"
#include "table/table_state.h"

namespace holdem {

// A board card not shown yet: no input holds the card itself.
constexpr Card kNotShown = unseenCard(-1);

// What the seat sees and knows, as any player at the table would: its own cards, the board
// shown, the bet it faces and how the user has been betting.
struct SeatSight {
  Stage stage = Stage::PreFlop;
  HoleCards hole{};          // the seat's own two cards
  Board board{};             // the cards shown at this stage, kNotShown for the others
  std::int32_t toCall = 0;   // what the seat adds to call the waiting bet; 0 when none waits
  std::int32_t cash = 0;     // the seat's chips
  std::int32_t bet = 0;      // the fixed bet of the round: a raise's size
  bool looseBettor = false;  // the user bets four or more a deal on average
};

// The classic opponents' input: what the seat sees, the AI level, and the user's hand, at which
// the level lets a seat answering a bet look.
struct OpponentInput {
  SeatSight sight;
  std::int32_t levelThreshold = 0;  // the level's roll a look must beat
  HoleCards userHole{};
};

// The board as it is seen at stage.
Board shownBoard(const Board& board, Stage stage);

// The classic table's input for an opponent seat: its cards, the stage and the board shown, the
// table's amount to call (toCall), the seat's cash, the stage's bet, the level and the user's hand.
OpponentInput opponentInput(const TableState& ts, int seat);

}  // namespace holdem
