#pragma once
// What the user's Check/Call and Raise would pay now, for their tooltips. Worked out by playing
// the action on a copy of the table against a desktop that shows nothing: the game itself, its
// generator included, is never touched, and the amount is exactly what the click would pay.
#include <cstdint>
#include <string>

#include "table/table_state.h"

namespace holdem {

struct BetAmounts {
  std::int32_t checkOrCall = 0;  // 0: a check
  std::int32_t raise = 0;
};

// The classic game's amounts.
BetAmounts userBetAmounts(const TableState& ts);

// What the tooltips of Check/Call and Raise say: what the click puts in (the window adds its keys).
struct ButtonTips {
  std::string checkOrCall;
  std::string raise;
};

// The classic game's tooltips: "Call 2", "Raise 4".
ButtonTips classicButtonTips(const TableState& ts);

}  // namespace holdem
