#pragma once
// The pre-flop strength of every starting hand, from our own simulated equities
// (preflop_equity.inc, made by make_preflop_table.cpp): a percentile where 0 is the strongest
// hand and 1 the weakest, counted in combinations.
#include <array>
#include <string_view>

#include "strong/combos.h"

namespace holdem::strong {

struct PreflopEquityRow {
  std::string_view name;
  double against1, against2, against4, against7;  // equity against that many random hands
};

inline constexpr std::array<PreflopEquityRow, kHandClasses> kPreflopEquity{{
#include "strong/preflop_equity.inc"
}};

// The order of strength: the equity against one random hand and against four, each relative to
// a fair share, averaged, so that hands that do well heads-up and hands that do well in a full
// pot both rank where a limit player ranks them.
constexpr double preflopScore(const PreflopEquityRow& row) {
  constexpr double kFairHeadsUp = 1.0 / 2, kFairFiveWay = 1.0 / 5;
  return (row.against1 / kFairHeadsUp + row.against4 / kFairFiveWay) / 2;
}

// Each class's percentile: the share of combinations in stronger classes plus half its own.
inline constexpr std::array<float, kHandClasses> kClassPercentile = [] {
  std::array<int, kHandClasses> order{};
  for (int c = 0; c < kHandClasses; ++c) order[c] = c;
  std::sort(order.begin(), order.end(), [](int a, int b) {
    return preflopScore(kPreflopEquity[a]) > preflopScore(kPreflopEquity[b]);
  });
  std::array<float, kHandClasses> percentile{};
  int stronger = 0;
  for (int c : order) {
    percentile[c] = static_cast<float>((stronger + combosOfClass(c) / 2.0) / kCombos);
    stronger += combosOfClass(c);
  }
  return percentile;
}();

constexpr float preflopPercentile(CardIndex a, CardIndex b) {
  return kClassPercentile[handClassOf(a, b)];
}

}  // namespace holdem::strong
