#pragma once
// Plays many standard hands with a scripted user and checks the standard invariants after every
// action and at every event: chips conserved to the unit, no seat below zero, each betting round
// closed with matched bets, the cap never exceeded.
#include <cstdint>

#include "cli/simulate.h"

namespace holdem::cli {

// As simulate, on a session started with the standard rules.
SimulationSummary simulateStandard(Session& s, std::int64_t deals, Policy policy,
                                   std::uint64_t policySeed);

}  // namespace holdem::cli
