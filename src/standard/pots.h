#pragma once
// The main pot and the side pots of a hand, and how they are paid: pure functions of what each
// seat put in, who is still in the hand and the hands' values.
#include <array>
#include <cstdint>

#include "table/seats.h"

namespace holdem::standard {

struct Pot {
  std::int32_t amount = 0;
  std::array<bool, kSeatCount> eligible{};  // the seats still in that put in enough to win it
};

// At most one pot per seat: a level of the seats still in, or a folded seat's chips handed back.
struct Pots {
  std::array<Pot, kSeatCount> pot{};
  int count = 0;
};

// Layers the chips put in by the levels of the seats still in: the main pot holds what the
// smallest of them put in from every seat, each side pot the next layer. A layer that only one
// seat reaches is its own uncalled bet, handed back as a pot that seat alone is eligible for; so
// is what a folded seat put in above the highest of those levels.
Pots splitPots(const std::array<std::int32_t, kSeatCount>& putIn,
               const std::array<bool, kSeatCount>& inHand);

// Each pot goes to its eligible seats with the best hand value, split evenly; the odd chips go
// one at a time to those winners in ring order from firstSeat (the seat left of the button).
std::array<std::int32_t, kSeatCount> payPots(const Pots& pots,
                                             const std::array<std::int32_t, kSeatCount>& value,
                                             int firstSeat);

}  // namespace holdem::standard
