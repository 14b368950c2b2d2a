// Category and deciding ranks of the best five cards, by the rules of poker.
#include "odds/hand_value.h"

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

// Appends the highest ranks with a count of at least one, skipping the excluded ranks.
void addKickers(ValueBuilder& v, const RankCounts& counts, int howMany, int skipA, int skipB) {
  for (int r = kRankAce; r >= 0 && howMany > 0; --r)
    if (counts[r] > 0 && r != skipA && r != skipB) {
      v.add(r);
      --howMany;
    }
}

// The highest rank with at least `minimum` cards, other than `skip`, or -1.
int highestWithCount(const RankCounts& counts, int minimum, int skip = -1) {
  for (int r = kRankAce; r >= 0; --r)
    if (counts[r] >= minimum && r != skip) return r;
  return -1;
}

}  // namespace

std::uint32_t countsValue(const RankCounts& counts) {
  unsigned mask = 0;
  for (int r = 0; r < kRanks; ++r)
    if (counts[r] > 0) mask |= 1u << r;

  if (const int quads = highestWithCount(counts, 4); quads >= 0) {
    ValueBuilder v(kFourOfAKind);
    v.add(quads);
    addKickers(v, counts, 1, quads, -1);
    return v.value();
  }
  const int trips = highestWithCount(counts, 3);
  const int pairUnderTrips = trips >= 0 ? highestWithCount(counts, 2, trips) : -1;
  if (pairUnderTrips >= 0) {
    ValueBuilder v(kFullHouse);
    v.add(trips);
    v.add(pairUnderTrips);
    return v.value();
  }
  if (const int top = straightTop(mask); top >= 0) {
    ValueBuilder v(kStraight);
    v.add(top);
    return v.value();
  }
  if (trips >= 0) {
    ValueBuilder v(kThreeOfAKind);
    v.add(trips);
    addKickers(v, counts, 2, trips, -1);
    return v.value();
  }
  const int highPair = highestWithCount(counts, 2);
  const int lowPair = highPair >= 0 ? highestWithCount(counts, 2, highPair) : -1;
  if (lowPair >= 0) {
    ValueBuilder v(kTwoPair);
    v.add(highPair);
    v.add(lowPair);
    addKickers(v, counts, 1, highPair, lowPair);
    return v.value();
  }
  if (highPair >= 0) {
    ValueBuilder v(kOnePair);
    v.add(highPair);
    addKickers(v, counts, 3, highPair, -1);
    return v.value();
  }
  ValueBuilder v(kHighCard);
  addKickers(v, counts, 5, -1, -1);
  return v.value();
}

std::uint32_t flushValue(unsigned rankMask) {
  if (const int top = straightTop(rankMask); top >= 0) {
    ValueBuilder v(kStraightFlush);
    v.add(top);
    return v.value();
  }
  ValueBuilder v(kFlush);
  for (int r = kRankAce, taken = 0; r >= 0 && taken < 5; --r)
    if (rankMask >> r & 1u) {
      v.add(r);
      ++taken;
    }
  return v.value();
}

}  // namespace holdem::odds
