/*
 * Estimates the share of the pot a hand wins at showdown against weighted opponent ranges. One
 * range on a full board is enumerated exactly; otherwise each range becomes running sums, and
 * every sample deals opponents from them, completes the board and compares hands. One mask of used
 * cards per sample keeps any card from being dealt twice.
 */
#include "strong/range_equity.h"

#include <algorithm>
#include <vector>

#include "odds/hand_rank.h"

namespace holdem::strong {

namespace {

constexpr int kRiverCards = 5;
constexpr int kDrawTries = 16;  // tries for a combination that meets no card already dealt

// The running sums of a range's weights over the combinations that meet no known card; an empty
// range counts every such combination alike.
struct Cumulative {
  // Never decreasing as long as the weights are not negative, which the binary search in drawCombo
  // relies on.
  std::array<float, kCombos> sum{};
  float total = 0;
};

void cumulate(Cumulative& c, const Weights& w, std::uint64_t known) {
  float total = 0;
  for (int i = 0; i < kCombos; ++i) {
    if (!(comboMask(kComboCards[i]) & known)) total += w[i];
    c.sum[i] = total;
  }
  // Without this fallback the sums would all be zero and drawCombo would return the last
  // combination every time.
  if (total <= 0) {
    for (int i = 0; i < kCombos; ++i) {
      if (!(comboMask(kComboCards[i]) & known)) total += 1;
      c.sum[i] = total;
    }
  }
  c.total = total;
}

int drawCombo(const Cumulative& c, odds::SampleRandom& random) {
  constexpr double kUnit = 1.0 / 4294967296.0;
  const float x = static_cast<float>((random.next() >> 32) * kUnit) * c.total;
  // The first sum above x is taken, so a combination of zero weight, whose sum equals the one
  // before, is skipped: weights 0, 2, 0, 1 give sums 0, 2, 2, 3, and x = 2 picks index 3.
  const auto it = std::upper_bound(c.sum.begin(), c.sum.end(), x);
  // Rounding to float can make x equal the total, and the search then ends past the last entry.
  return static_cast<int>(std::min<std::ptrdiff_t>(it - c.sum.begin(), kCombos - 1));
}

// The river against one range: every live combination, weighted.
double exactRiverEquity(odds::HandRank mine, const odds::Hand& boardHand, const Weights& w,
                        std::uint64_t known) {
  double share = 0, total = 0;
  for (int i = 0; i < kCombos; ++i) {
    const Combo& c = kComboCards[i];
    if (w[i] <= 0 || (comboMask(c) & known)) continue;
    const odds::HandRank theirs = odds::handRank(boardHand + c.low + c.high);
    total += w[i];
    share += w[i] * (mine > theirs ? 1.0 : mine == theirs ? 0.5 : 0.0);
  }
  // With no live weight the result is an even 0.5, which also avoids dividing by zero.
  return total > 0 ? share / total : 0.5;
}

}  // namespace

double equityAgainstRanges(const OwnHole& hole, const BoardCards& board,
                           std::span<const Weights* const> ranges, odds::SampleRandom& random,
                           int samples) {
  std::uint64_t known = cardBit(hole.cards[0]) | cardBit(hole.cards[1]);
  odds::Hand boardHand;
  for (int i = 0; i < board.count; ++i) {
    known |= cardBit(board.cards[i]);
    boardHand += board.cards[i];
  }
  if (ranges.empty()) return 1;
  if (board.count == kRiverCards && ranges.size() == 1)
    return exactRiverEquity(odds::handRank(boardHand + hole.cards[0] + hole.cards[1]), boardHand,
                            *ranges[0], known);

  // Kept between calls to save allocating; cumulate overwrites every sum before it is read.
  thread_local std::vector<Cumulative> cumulative;
  cumulative.resize(ranges.size());
  for (std::size_t o = 0; o < ranges.size(); ++o) cumulate(cumulative[o], *ranges[o], known);

  double share = 0;
  for (int s = 0; s < samples; ++s) {
    std::uint64_t used = known;
    // Holds kSeats entries, so no more ranges than that may be passed.
    std::array<Combo, kSeats> theirs{};
    for (std::size_t o = 0; o < ranges.size(); ++o) {
      int combo = drawCombo(cumulative[o], random);
      // The sums already leave out known cards, so a clash is nearly always with an opponent dealt
      // earlier in this sample.
      for (int t = 0; t < kDrawTries && (comboMask(kComboCards[combo]) & used); ++t)
        combo = drawCombo(cumulative[o], random);
      // Past the tries, any two cards still free stand in for the range.
      while (comboMask(kComboCards[combo]) & used) combo = static_cast<int>(random.below(kCombos));
      theirs[o] = kComboCards[combo];
      used |= comboMask(theirs[o]);
    }
    odds::Hand runout = boardHand;
    for (int i = board.count; i < kRiverCards; ++i) {
      CardIndex c = 0;
      do c = static_cast<CardIndex>(random.below(odds::kCards));
      while (used & cardBit(c));
      used |= cardBit(c);
      runout += c;
    }
    const odds::HandRank mine = odds::handRank(runout + hole.cards[0] + hole.cards[1]);
    // Starts at 1 for the own hand: two opponents with an equal rank make 3, and the sample adds a
    // third of the pot.
    int ties = 1;
    bool lost = false;
    for (std::size_t o = 0; o < ranges.size() && !lost; ++o) {
      const odds::HandRank r = odds::handRank(runout + theirs[o].low + theirs[o].high);
      lost = r > mine;
      ties += r == mine;
    }
    if (!lost) share += 1.0 / ties;
  }
  // The divisor, samples, must be above zero.
  return share / samples;
}

}  // namespace holdem::strong
