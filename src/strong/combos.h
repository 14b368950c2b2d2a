#pragma once
// The 1326 two-card combinations and the 169 starting-hand classes (a pair, or two ranks suited
// or offsuit), as indices into flat tables.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "odds/cards.h"

namespace holdem::strong {

using odds::CardIndex;

constexpr int kCombos = 52 * 51 / 2;
constexpr int kHandClasses = 13 * 13;

struct Combo {
  CardIndex low = 0, high = 0;  // low < high
};

constexpr int comboIndex(CardIndex a, CardIndex b) {
  const CardIndex high = std::max(a, b), low = std::min(a, b);
  return high * (high - 1) / 2 + low;
}

// One copy in the program, not one in each file that reads it.
inline constexpr std::array<Combo, kCombos> kComboCards = [] {
  std::array<Combo, kCombos> combos{};
  for (CardIndex high = 1; high < odds::kCards; ++high)
    for (CardIndex low = 0; low < high; ++low) combos[comboIndex(low, high)] = {low, high};
  return combos;
}();

constexpr std::uint64_t cardBit(CardIndex c) { return std::uint64_t{1} << c; }
constexpr std::uint64_t comboMask(const Combo& c) { return cardBit(c.low) | cardBit(c.high); }

// A class on the 13 x 13 grid: pairs on the diagonal, suited hands at [high][low], offsuit ones
// at [low][high].
constexpr int handClassOf(CardIndex a, CardIndex b) {
  const int ra = odds::rankOf(a), rb = odds::rankOf(b);
  const int high = std::max(ra, rb), low = std::min(ra, rb);
  if (high == low) return high * 13 + high;
  return odds::suitOf(a) == odds::suitOf(b) ? high * 13 + low : low * 13 + high;
}

// How many of the 1326 combinations a class has: 6 for a pair, 4 suited, 12 offsuit.
constexpr int combosOfClass(int handClass) {
  const int row = handClass / 13, column = handClass % 13;
  return row == column ? 6 : row > column ? 4 : 12;
}

// "AA", "AKs", "72o".
std::string handClassName(int handClass);

}  // namespace holdem::strong
