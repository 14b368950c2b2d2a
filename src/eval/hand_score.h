#pragma once
// The game's hand evaluator: seven cards in, a score out. The opponents decide by its strength
// and draw flags; the showdown orders hands by strength, then tie-break.
#include <array>
#include <cstdint>

#include "table/card.h"
#include "table/stage.h"

namespace holdem {

// Category bases of the strength scale; the deciding rank is added (nothing for a straight flush).
constexpr int kStraightFlushScore = 1000;
constexpr int kFourOfAKindBase = 800;
constexpr int kFullHouseBase = 500;
constexpr int kFlushBase = 450;
constexpr int kStraightBase = 400;
constexpr int kThreeOfAKindBase = 300;
constexpr int kTwoPairBase = 200;
constexpr int kOnePairBase = 100;

// Two hole cards, then the five board cards; unseen cards are placeholders (unseenCard).
using SevenCards = std::array<Card, kSevenCards>;

struct HandScore {
  std::int32_t strength = 0;
  // Orders equal strengths as the rules of poker do: the deciding ranks after the one in
  // strength, as base-13 digits, highest first (-5 for a kicker only placeholders could give).
  std::int32_t tieBreak = 0;
  bool straightDraw = false;  // four in a row (not after the river)
  bool flushDraw = false;     // four of a suit (not after the river)
  bool connected = false;     // pre-flop: hole ranks less than five apart
  bool suited = false;        // some suit held exactly twice
  friend bool operator==(const HandScore&, const HandScore&) = default;
};

// Plain loops and small locals: no allocation.
HandScore scoreStrength(const SevenCards& cards, Stage stage);

// Multiplier of strength in a hand value; above every tie-break of seven real cards (13^4).
constexpr int kHandValueScale = 28561;
constexpr std::int32_t handValue(const HandScore& s) {
  return kHandValueScale * s.strength + s.tieBreak;
}

}  // namespace holdem
