#pragma once
// What the window and the driver show of the game state: the exact texts and colours of the
// labels and the state of the four buttons.
#include <array>
#include <string>
#include <string_view>

#include "table/table_state.h"

namespace holdem {

// The result line when every opponent has folded to the user.
constexpr std::string_view kUncontestedResult = "you win    ";

struct ButtonShown {
  bool enabled = false;
  std::string caption;  // "" keeps the button's own caption
};

struct TableTexts {
  std::array<std::string, kSeatCount> status;
  std::array<bool, kSeatCount> yellow{};  // else white
  std::array<std::string, kSeatCount> cash;
  std::string pot;
  std::string result;
  ButtonShown deal, checkOrCall, raise, fold;
  std::string smallBet, bigBet;  // the options panel's betting limit
};

std::string statusText(const SeatStatus& status);
std::string resultLine(const HandResult& result);
std::string_view checkOrCallCaption(CheckOrCall caption);

TableTexts tableTexts(const TableState& ts);

}  // namespace holdem
