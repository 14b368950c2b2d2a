#pragma once
// The scripted users that play from the cards they hold:
//  - solid: tight and aggressive from a fixed pre-flop chart; after the flop it bets and raises
//    top pair or better, calls with a smaller pair or a draw, and checks or folds the rest;
//  - top20: raises the strongest 20% of starting hands and folds the others, then raises at
//    every turn.
#include <cstdint>

#include "table/table_state.h"

namespace holdem::cli {

enum class UserMove : std::uint8_t { CheckOrCall, BetOrRaise, Fold };

// What the scripted user sees at its turn.
struct UserSpot {
  HoleCards hole{};
  Board board{};
  Stage stage = Stage::PreFlop;
  std::int32_t toCall = 0;
  int raises = 0;  // raises over the first bet this round (pre-flop: over the big blind)
  bool mayRaise = false;
};

UserMove solidMove(const UserSpot& spot);
UserMove topTwentyMove(const UserSpot& spot);

}  // namespace holdem::cli
