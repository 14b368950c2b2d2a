#pragma once
// The tooltips of the user's Check/Call and Raise: what the click would put in now.
#include <string>
#include <string_view>

#include "table/table_state.h"

namespace holdem {

// What the tooltips of Check/Call and Raise say: what the click puts in, and its keys.
struct ButtonTips {
  std::string checkOrCall;
  std::string raise;
};
inline constexpr std::string_view kCallKeys = " (C or Space)";
inline constexpr std::string_view kRaiseKeys = " (R)";

// The classic game's tooltips: "Call 2 (C or Space)", "Raise 4 (R)".
ButtonTips classicButtonTips(const TableState& ts);

}  // namespace holdem
