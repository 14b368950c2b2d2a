#pragma once
// The log's sentences: what an event says in words, as the log panel lists it ("Geek raises 2",
// "Flop: 7♠ 8♦ 2♣", "Champ wins 24 with Two pairs Kings").
#include <optional>
#include <string>

#include "events.h"
#include "table/table_state.h"

namespace holdem::history {

// The sentence of an event, read with the state right after it; none for an event that says
// nothing of its own (the end of a hand).
std::optional<std::string> eventWords(const GameEvent& event, const TableState& ts);

}  // namespace holdem::history
