#pragma once
// Starting-hand ranges: the 169 hand classes (pairs, suited and offsuit), their two-card
// combinations, and range text in the usual notation ("QQ+, AKs, ATo+, A5s-A2s, 99-66, KQ, 15%").
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "odds/cards.h"

namespace holdem::odds {

// Two distinct cards, the higher card index first.
using Combo = std::array<CardIndex, 2>;
constexpr int kCombos = kCards * (kCards - 1) / 2;  // 1326
constexpr int kHandClasses = kRanks * kRanks;       // 169

enum class ClassShape { Pair, Suited, Offsuit };

// One hand class; `high` >= `low` (ranks 0 = Two ... 12 = Ace), equal for a pair.
struct HandClass {
  int high = 0;
  int low = 0;
  ClassShape shape = ClassShape::Pair;
  friend bool operator==(const HandClass&, const HandClass&) = default;
};

// The class's place in the 13x13 grid as players draw it: row and column 0 are the Ace; pairs
// on the diagonal, suited hands above it (row = high), offsuit below (column = high).
int gridIndex(const HandClass& c);
HandClass classAtGrid(int index);

// "AKs", "AKo", "TT".
std::string classText(const HandClass& c);
// 6 for a pair, 4 suited, 12 offsuit.
std::vector<Combo> classCombos(const HandClass& c);
HandClass classOf(const Combo& combo);

// The hand classes from strongest to weakest pre-flop (preflop_ranking.cpp).
const std::array<HandClass, kHandClasses>& preflopRanking();
// The strongest classes whose combinations together first reach `percent` of the 1326 (at
// least one class).
std::vector<HandClass> topClasses(double percent);

// The combinations of a range text, each once, or none when the text is malformed.
std::optional<std::vector<Combo>> parseRange(std::string_view text);

}  // namespace holdem::odds
