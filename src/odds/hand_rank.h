#pragma once
// The fast evaluator: up to seven cards in, a 16-bit rank out; higher ranks are better hands and
// equal ranks tie. A Hand is a running sum held in one 128-bit vector, so adding a card is one
// vector add, and dealing out many hands that share cards costs little. The tables are data
// generated at build time (generate/rank_table_generator.cpp): nothing is built at run time.
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "odds/cards.h"
#include "odds/rank_table_data.h"

namespace holdem::odds {

using HandRank = std::uint16_t;

namespace detail {

// Lane 0: in its low 32 bits the rank key (the sum of one number per card's rank, distinct for
// every multiset of up to seven ranks), in bits 32-47 one 4-bit counter per suit, starting at 3
// so that a fifth card of a suit sets the counter's top bit. Lane 1: 16 bits per suit, one bit
// per rank held.
using Lanes = std::uint64_t __attribute__((vector_size(16)));

constexpr int kSuitCounterShift = 32;
constexpr int kSuitRanksBits = 16;
constexpr std::uint64_t kCountersAtThree = std::uint64_t{0x3333} << kSuitCounterShift;
constexpr std::uint64_t kFlushBits = std::uint64_t{0x8888} << kSuitCounterShift;
constexpr Lanes kEmptyLanes{kCountersAtThree, 0};

// One copy in the program, not one in each file that reads it.
inline constexpr std::array<Lanes, kCards> kCardLanes = [] {
  std::array<Lanes, kCards> lanes{};
  for (CardIndex c = 0; c < kCards; ++c)
    lanes[c] = Lanes{generated::kRankNumbers[rankOf(c)] +
                         (std::uint64_t{1} << (kSuitCounterShift + 4 * suitOf(c))),
                     std::uint64_t{1} << (kSuitRanksBits * suitOf(c) + rankOf(c))};
  return lanes;
}();

}  // namespace detail

struct Hand {
  detail::Lanes lanes = detail::kEmptyLanes;

  // The number of cards of each suit, for checks.
  constexpr int suitCount(int suit) const {
    return static_cast<int>((lanes[0] >> (detail::kSuitCounterShift + 4 * suit)) & 0xF) - 3;
  }
  // The 13-bit mask of the ranks held in one suit.
  constexpr unsigned suitRanks(int suit) const {
    return static_cast<unsigned>(lanes[1] >> (detail::kSuitRanksBits * suit)) & 0x1FFF;
  }
  constexpr std::uint32_t rankKey() const { return static_cast<std::uint32_t>(lanes[0]); }
};

constexpr Hand operator+(Hand h, CardIndex card) { return {h.lanes + detail::kCardLanes[card]}; }
// Two disjoint sets of cards together (the empty hand's counters are counted once).
constexpr Hand operator+(Hand a, Hand b) { return {a.lanes + b.lanes - detail::kEmptyLanes}; }
constexpr Hand& operator+=(Hand& h, CardIndex card) { return h = h + card; }

constexpr Hand handOf(std::span<const CardIndex> cards) {
  Hand h;
  for (CardIndex c : cards) h += c;
  return h;
}

// The generated tables: the non-flush ranks by rank key through the row offsets (a perfect hash
// with one add and no multiply; the offsets fit the first-level cache), the flush ranks by the
// flush suit's 13-bit rank mask.
struct RankTables {
  // For hands that cannot hold a flush (a board with at most two cards of each suit).
  static HandRank rankNoFlush(const Hand& h) {
    const std::uint32_t key = h.rankKey();
    return generated::kNonFlushRanks[key + generated::kRowOffsets[key >> generated::kRowShift]];
  }
  // The best flush or straight flush of a 13-bit mask of five or more ranks.
  static HandRank flushRank(unsigned rankMask) { return generated::kFlushRanks[rankMask]; }

  static HandRank rank(const Hand& h) {
    if (const std::uint64_t flushBits = h.lanes[0] & detail::kFlushBits) [[unlikely]] {
      // The flush suit's counter top bit is at 32 + 4 suit + 3, its ranks at 16 suit: the shift
      // is 4 (bit - 35): no division.
      const auto top = static_cast<unsigned>(std::countr_zero(flushBits));
      const auto shift = (top - (detail::kSuitCounterShift + 3)) * (detail::kSuitRanksBits / 4);
      return flushRank(static_cast<unsigned>(h.lanes[1] >> shift) & 0x1FFF);
    }
    return rankNoFlush(h);
  }
};

inline HandRank handRank(const Hand& h) { return RankTables::rank(h); }
inline HandRank handRank(std::span<const CardIndex> cards) { return handRank(handOf(cards)); }

// 0 high card, 1 one pair, ... 8 straight flush (the Category enum of hand_value.h).
int handCategory(HandRank rank);

}  // namespace holdem::odds
