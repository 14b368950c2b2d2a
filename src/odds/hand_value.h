#pragma once
// What a set of cards is worth, computed slowly and plainly from its rank counts or its flush
// suit's ranks; the rank tables are filled from these. A value packs the category in bits 20-23
// and then the deciding ranks, most significant first, as five 4-bit digits rank + 1, where 0
// is a kicker that is missing (fewer than five cards), so a missing card is the worst kicker.
#include <array>
#include <cstdint>

#include "odds/cards.h"

namespace holdem::odds {

enum Category : int {
  kHighCard,
  kOnePair,
  kTwoPair,
  kThreeOfAKind,
  kStraight,
  kFlush,
  kFullHouse,
  kFourOfAKind,
  kStraightFlush,
};
constexpr int kCategoryCount = 9;
constexpr int kCategoryShift = 20;

// [n]: the ranks held n or more times, as 13-bit masks ([0] unused).
using RanksHeld = std::array<unsigned, 5>;

// The best hand of up to seven cards holding these ranks, flushes left out.
std::uint32_t ranksHeldValue(const RanksHeld& atLeast);

// The best flush or straight flush among the ranks of one suit (a 13-bit mask of five or more).
std::uint32_t flushValue(unsigned rankMask);

constexpr int categoryOfValue(std::uint32_t value) {
  return static_cast<int>(value >> kCategoryShift);
}

}  // namespace holdem::odds
