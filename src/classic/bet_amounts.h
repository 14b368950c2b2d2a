#pragma once
// What the user's Check/Call and Raise would pay now in the classic game, and the tooltips that
// say it. Worked out by playing the action on a copy of the table against a window that shows
// nothing: the game itself, its generator included, is never touched, and the amount is exactly
// what the click would pay.
#include <cstdint>

#include "present/button_tips.h"
#include "table/table_state.h"

namespace holdem {

struct BetAmounts {
  std::int32_t checkOrCall = 0;  // 0: a check
  std::int32_t raise = 0;
};

BetAmounts userBetAmounts(const TableState& ts);

// The classic game's tooltips: "Call 2", "Raise 4".
ButtonTips classicButtonTips(const TableState& ts);

}  // namespace holdem
