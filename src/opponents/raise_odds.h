#pragma once
// An opponent's turn when no bet waits for it: check or raise. Each turn takes exactly one roll.
#include <cstdint>

#include "opponents/judgement.h"
#include "table/random.h"

namespace holdem {

// The raise percentage of the rule table at this stage.
std::int32_t raisePercent(Stage stage, const DecisionInputs& in);

// The raise of an active opponent seat: the bet of the round, or 0 to check.
std::int32_t chooseRaise(const SeatSight& sight, Random& random);
// The same on the classic table, for the seat given.
std::int32_t chooseRaise(const TableState& ts, int seat, Random& random);

}  // namespace holdem
