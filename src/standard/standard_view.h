#pragma once
// What the odds line computes from a standard hand.
#include <optional>

#include "present/odds_line.h"
#include "standard/standard_table.h"

namespace holdem::standard {

// The odds line's spot: the user still in with chips or all-in, the opponents still in the hand,
// and what the user must add to match the highest bet.
std::optional<OddsSpot> oddsSpot(const StandardTable& st);

}  // namespace holdem::standard
