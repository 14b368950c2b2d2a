#pragma once
// What the user's Check/Call and Raise would cost now, for their tooltips. Worked out by playing
// the action on a copy of the table against a desktop that shows nothing: the game itself, its
// generator included, is never touched, and the amount is exactly what the click would pay.
#include <cstdint>

#include "standard/standard_table.h"
#include "table/table_state.h"

namespace holdem::ui {

struct BetAmounts {
  std::int32_t checkOrCall = 0;  // 0: a check
  std::int32_t raise = 0;
};

BetAmounts userBetAmounts(const TableState& ts);

// The same under the standard rules, for the user on turn: what each click puts in, whether it
// uses up the user's chips, and the user's bet in the round after a bet or raise.
struct StandardBetAmounts {
  std::int32_t call = 0;  // 0: a check
  bool callAllIn = false;
  std::int32_t raisePaid = 0;
  std::int32_t raiseTo = 0;
  bool raiseAllIn = false;
};

StandardBetAmounts userBetAmounts(const standard::StandardTable& st);

}  // namespace holdem::ui
