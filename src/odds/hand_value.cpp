// Category and deciding ranks of the best five cards, by the rules of poker.
#include "odds/hand_value.h"

#include <bit>

namespace holdem::odds {
namespace {

constexpr int kRankFive = 3;
constexpr int kRankAce = 12;
constexpr unsigned kWheel = 0x100F;  // A-2-3-4-5

// Builds a value from its category and deciding ranks, most significant first.
class ValueBuilder {
public:
  explicit ValueBuilder(int category) : value_(static_cast<std::uint32_t>(category)) {}
  void add(int rank) {
    value_ = value_ << 4 | static_cast<std::uint32_t>(rank + 1);
    ++digits_;
  }
  std::uint32_t value() const { return value_ << 4 * (5 - digits_); }

private:
  std::uint32_t value_;
  int digits_ = 0;
};

// The top rank of the best straight in the mask, or -1; the wheel's top is the Five.
int straightTop(unsigned mask) {
  for (int top = kRankAce; top >= kRankFive + 1; --top) {
    const unsigned run = 0x1Fu << (top - 4);
    if ((mask & run) == run) return top;
  }
  return (mask & kWheel) == kWheel ? kRankFive : -1;
}

// The highest rank in a non-empty mask.
int highest(unsigned mask) { return std::bit_width(mask) - 1; }

// Appends the `howMany` highest ranks of the mask (fewer if it has fewer).
void addHighest(ValueBuilder& v, unsigned mask, int howMany) {
  for (; howMany > 0 && mask != 0; --howMany) {
    const int r = highest(mask);
    v.add(r);
    mask &= ~(1u << r);
  }
}

}  // namespace

std::uint32_t ranksHeldValue(const RanksHeld& atLeast) {
  const auto without = [](unsigned mask, int rank) { return mask & ~(1u << rank); };

  if (atLeast[4]) {
    ValueBuilder v(kFourOfAKind);
    const int quads = highest(atLeast[4]);
    v.add(quads);
    addHighest(v, without(atLeast[1], quads), 1);
    return v.value();
  }
  const int trips = atLeast[3] ? highest(atLeast[3]) : -1;
  if (trips >= 0 && without(atLeast[2], trips)) {
    ValueBuilder v(kFullHouse);
    v.add(trips);
    v.add(highest(without(atLeast[2], trips)));
    return v.value();
  }
  if (const int top = straightTop(atLeast[1]); top >= 0) {
    ValueBuilder v(kStraight);
    v.add(top);
    return v.value();
  }
  if (trips >= 0) {
    ValueBuilder v(kThreeOfAKind);
    v.add(trips);
    addHighest(v, without(atLeast[1], trips), 2);
    return v.value();
  }
  if (atLeast[2] & (atLeast[2] - 1)) {  // two or more pairs
    ValueBuilder v(kTwoPair);
    const int high = highest(atLeast[2]);
    const int low = highest(without(atLeast[2], high));
    v.add(high);
    v.add(low);
    addHighest(v, without(without(atLeast[1], high), low), 1);
    return v.value();
  }
  if (atLeast[2]) {
    ValueBuilder v(kOnePair);
    const int pair = highest(atLeast[2]);
    v.add(pair);
    addHighest(v, without(atLeast[1], pair), 3);
    return v.value();
  }
  ValueBuilder v(kHighCard);
  addHighest(v, atLeast[1], 5);
  return v.value();
}

std::uint32_t flushValue(unsigned rankMask) {
  if (const int top = straightTop(rankMask); top >= 0) {
    ValueBuilder v(kStraightFlush);
    v.add(top);
    return v.value();
  }
  ValueBuilder v(kFlush);
  addHighest(v, rankMask, 5);
  return v.value();
}

}  // namespace holdem::odds
