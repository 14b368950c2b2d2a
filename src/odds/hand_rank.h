#pragma once
// The fast evaluator: up to seven cards in, a 16-bit rank out; higher ranks are better hands and
// equal ranks tie. A Hand is a running sum, so adding one card is two additions and dealing out
// many hands that share cards costs little.
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>

#include "odds/cards.h"

namespace holdem::odds {

using HandRank = std::uint16_t;

// The cards so far. `keyAndCounts` holds, in its low 32 bits, the sum of 5^rank over the cards
// (a base-5 number with one digit per rank: unique for every rank multiset of up to 4 per rank)
// and in its high 32 bits one 4-bit counter per suit. `suitRanks` holds 16 bits per suit, one
// bit per rank present. Cards must be distinct.
struct Hand {
  std::uint64_t keyAndCounts = 0;
  std::uint64_t suitRanks = 0;
};

namespace detail {

constexpr int kSuitCounterShift = 32;
constexpr int kSuitRanksBits = 16;

constexpr std::array<Hand, kCards> kCardHands = [] {
  std::array<Hand, kCards> hands{};
  for (CardIndex c = 0; c < kCards; ++c) {
    std::uint64_t key = 1;
    for (int r = 0; r < rankOf(c); ++r) key *= 5;
    hands[c].keyAndCounts = key + (std::uint64_t{1} << (kSuitCounterShift + 4 * suitOf(c)));
    hands[c].suitRanks = std::uint64_t{1} << (kSuitRanksBits * suitOf(c) + rankOf(c));
  }
  return hands;
}();

}  // namespace detail

constexpr Hand operator+(Hand h, CardIndex card) {
  return {h.keyAndCounts + detail::kCardHands[card].keyAndCounts,
          h.suitRanks + detail::kCardHands[card].suitRanks};
}
constexpr Hand operator+(Hand a, Hand b) {
  return {a.keyAndCounts + b.keyAndCounts, a.suitRanks + b.suitRanks};
}
constexpr Hand& operator+=(Hand& h, CardIndex card) { return h = h + card; }

constexpr Hand handOf(std::span<const CardIndex> cards) {
  Hand h;
  for (CardIndex c : cards) h += c;
  return h;
}

// The lookup tables, built once on first use (about 340 KB; see rank_tables.cpp):
// non-flush hands through a perfect hash of the rank key, flushes by the 13-bit rank mask.
struct RankTables {
  static constexpr int kSlotBits = 17;
  static constexpr int kBucketBits = 32 - kSlotBits;  // bucket and slot bits cover the whole key
  static constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;
  static constexpr int kFlushMasks = 1 << kRanks;

  std::uint32_t multiplier = 0;
  std::array<std::uint16_t, std::size_t{1} << kBucketBits> displacement{};
  std::array<HandRank, std::size_t{1} << kSlotBits> nonFlush{};
  std::array<HandRank, kFlushMasks> flush{};
  std::array<HandRank, 10> categoryStart{};  // lowest rank of each category; [9] one past the top

  HandRank rank(const Hand& h) const {
    // A suit counter of five or more turns on its top bit once 3 is added.
    constexpr std::uint32_t kThrees = 0x3333, kTopBits = 0x8888;
    const auto counts = static_cast<std::uint32_t>(h.keyAndCounts >> detail::kSuitCounterShift);
    if (const std::uint32_t flushBits = (counts + kThrees) & kTopBits) [[unlikely]] {
      const int suit = std::countr_zero(flushBits) / 4;
      return flush[(h.suitRanks >> (detail::kSuitRanksBits * suit)) & (kFlushMasks - 1)];
    }
    const std::uint32_t hashed = static_cast<std::uint32_t>(h.keyAndCounts) * multiplier;
    return nonFlush[(hashed + displacement[hashed >> kSlotBits]) & kSlotMask];
  }
};

const RankTables& rankTables();                 // built on first use, then shared
std::unique_ptr<RankTables> buildRankTables();  // a fresh build, for measuring it

inline HandRank handRank(const Hand& h) { return rankTables().rank(h); }
inline HandRank handRank(std::span<const CardIndex> cards) { return handRank(handOf(cards)); }

// 0 high card, 1 one pair, ... 8 straight flush (the Category enum of hand_value.h).
int handCategory(HandRank rank);

}  // namespace holdem::odds
