#pragma once
// The hand category of a strength of the evaluator's scale, for tests that count or compare
// categories. The bases are written out here rather than taken from the evaluator.
#include <array>

namespace holdem::testing {

// Weakest first.
enum Category {
  HighCard,
  OnePair,
  TwoPair,
  Three,
  Straight,
  Flush,
  FullHouse,
  Four,
  StraightFlush
};

inline int categoryOfStrength(int strength) {
  // One pair, two pair, three of a kind, straight, flush, full house, four, straight flush.
  constexpr std::array<int, 8> kBases{100, 200, 300, 400, 450, 500, 800, 1000};
  int category = HighCard;
  for (int base : kBases) category += strength >= base;
  return category;
}

}  // namespace holdem::testing
