#pragma once
// An opponent's estimated range: a weight for each two-card combination, made from the starting
// hands its pre-flop actions suggest (as wide as its observed raising and playing rates) and
// then, street by street, leaning towards its stronger holdings when it bets and raises, towards
// made hands and draws when it calls, and a little away from the strongest when it checks.
#include <array>

#include "strong/seat_view.h"
#include "strong/street_strength.h"

namespace holdem::strong {

using Weights = std::array<float, kCombos>;

// The strengths of the flop, turn and river boards seen so far (null for the streets to come).
struct StreetStrengths {
  std::array<const StreetStrength*, kStreets> street{};  // [PreFlop] is unused
};

// The cards the deciding seat knows: its own two and the board.
std::uint64_t knownCards(const SeatView& v);

void estimateRange(Weights& out, const SeatView& v, int seat, const StreetStrengths& streets);

// A soft cut: near 1 well inside `cut`, near 0 well outside, `width` wide between.
float softCut(float percentile, float cut, float width);

}  // namespace holdem::strong
