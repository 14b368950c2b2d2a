#pragma once
// Each seat's equity on a street with every hand known, as the replayer shows it with all cards
// shown: the seats still in, their hole cards and the board dealt so far, counted exactly.
#include <array>
#include <optional>
#include <string>

#include "table/table_state.h"

namespace holdem {

struct StreetEquity {
  Stage stage = Stage::PreFlop;
  std::array<bool, kSeatCount> inHand{};  // dealt in and not folded
  std::array<double, kSeatCount> equity{};
};

// None when fewer than two seats are in, or past the river.
std::optional<StreetEquity> streetEquity(const TableState& ts);

// "Flop: You 62.1% · Geek 37.9%".
std::string streetEquityText(const StreetEquity& e);

}  // namespace holdem
