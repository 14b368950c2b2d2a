#pragma once
// Small helpers to set up table states by hand: hole cards and the board by name.
#include <string_view>

#include "table/table_state.h"
#include "tests/support/cards.h"

namespace holdem::testing {

// Two cards separated by a blank: "Ah Kd".
inline void setHole(TableState& ts, int seat, std::string_view text) {
  ts.hole[seat] = holeCards(text);
}

// Five cards separated by blanks: "Kh Qd 7c 5s 3h".
inline void setBoard(TableState& ts, std::string_view text) { ts.board = boardCards(text); }

}  // namespace holdem::testing
