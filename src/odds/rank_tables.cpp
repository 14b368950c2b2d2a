// Builds the evaluator's tables on first use: every rank multiset of up to seven cards and every
// flush mask gets its value (hand_value.cpp); the distinct values, sorted, become ranks 1..N; the
// multisets' keys go through a perfect hash found here by hash-and-displace.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "odds/hand_rank.h"
#include "odds/hand_value.h"

namespace holdem::odds {
namespace {

constexpr int kMaxCards = 7;
constexpr int kMaxPerRank = kSuits;

struct Multiset {
  std::uint32_t key;
  std::uint32_t value;
};

// Every rank-count vector of at most seven cards with at most four of a rank.
void collectMultisets(RankCounts& counts, int rank, int cardsLeft, std::uint32_t key,
                      std::uint32_t power, std::vector<Multiset>& out) {
  if (rank == kRanks) {
    out.push_back({key, countsValue(counts)});
    return;
  }
  for (int n = 0; n <= std::min(kMaxPerRank, cardsLeft); ++n) {
    counts[rank] = n;
    collectMultisets(counts, rank + 1, cardsLeft - n, key + power * static_cast<std::uint32_t>(n),
                     power * 5, out);
  }
  counts[rank] = 0;
}

// Finds, for one multiplier, a displacement per bucket so that every key gets its own slot.
bool placeKeys(RankTables& t, const std::vector<Multiset>& sets) {
  constexpr std::size_t kBuckets = std::size_t{1} << RankTables::kBucketBits;
  std::vector<std::vector<std::uint32_t>> buckets(kBuckets);
  for (const Multiset& s : sets) {
    const std::uint32_t hashed = s.key * t.multiplier;
    buckets[hashed >> RankTables::kSlotBits].push_back(hashed);
  }
  std::vector<std::uint32_t> order(kBuckets);
  for (std::uint32_t b = 0; b < kBuckets; ++b) order[b] = b;
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return buckets[a].size() > buckets[b].size();
  });

  std::vector<bool> taken(std::size_t{1} << RankTables::kSlotBits);
  constexpr std::uint32_t kMaxDisplacement = 0xFFFF;
  for (std::uint32_t b : order) {
    const auto& members = buckets[b];
    if (members.empty()) break;
    std::uint32_t d = 0;
    const auto fits = [&](std::uint32_t candidate) {
      return std::none_of(members.begin(), members.end(), [&](std::uint32_t h) {
        return taken[(h + candidate) & RankTables::kSlotMask];
      });
    };
    while (!fits(d))
      if (++d > kMaxDisplacement) return false;
    t.displacement[b] = static_cast<std::uint16_t>(d);
    for (std::uint32_t h : members) taken[(h + d) & RankTables::kSlotMask] = true;
  }
  return true;
}

std::unique_ptr<RankTables> buildTables() {
  auto t = std::make_unique<RankTables>();
  std::vector<Multiset> sets;
  RankCounts counts{};
  collectMultisets(counts, 0, kMaxCards, 0, 1, sets);

  std::vector<std::uint32_t> flushValues(RankTables::kFlushMasks);
  std::vector<std::uint32_t> values;
  values.reserve(sets.size() + flushValues.size());
  for (const Multiset& s : sets) values.push_back(s.value);
  for (unsigned mask = 0; mask < RankTables::kFlushMasks; ++mask)
    if (std::popcount(mask) >= 5) values.push_back(flushValues[mask] = flushValue(mask));
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  const auto rankOfValue = [&](std::uint32_t value) {
    return static_cast<HandRank>(std::lower_bound(values.begin(), values.end(), value) -
                                 values.begin() + 1);
  };

  // Odd multipliers (a bijection on 32 bits) until one lets every bucket be placed; the first
  // has always done so, the rest are there so that a table can never be left half built.
  constexpr std::uint32_t kMultipliers[] = {0x9E3779B1u, 0x85EBCA77u, 0xC2B2AE3Du, 0x27D4EB2Fu};
  bool placed = false;
  for (std::uint32_t m : kMultipliers) {
    t->multiplier = m;
    t->displacement.fill(0);
    if ((placed = placeKeys(*t, sets))) break;
  }
  if (!placed) std::abort();

  for (const Multiset& s : sets) {
    const std::uint32_t hashed = s.key * t->multiplier;
    t->nonFlush[(hashed + t->displacement[hashed >> RankTables::kSlotBits]) &
                RankTables::kSlotMask] = rankOfValue(s.value);
  }
  for (unsigned mask = 0; mask < RankTables::kFlushMasks; ++mask)
    if (flushValues[mask] != 0) t->flush[mask] = rankOfValue(flushValues[mask]);

  t->categoryStart.back() = static_cast<HandRank>(values.size() + 1);
  for (int c = kCategoryCount - 1; c >= 0; --c) {
    const auto first = std::lower_bound(values.begin(), values.end(),
                                        static_cast<std::uint32_t>(c) << kCategoryShift);
    t->categoryStart[c] = static_cast<HandRank>(first - values.begin() + 1);
  }
  return t;
}

}  // namespace

const RankTables& rankTables() {
  static const std::unique_ptr<RankTables> tables = buildTables();
  return *tables;
}

int handCategory(HandRank rank) {
  const auto& start = rankTables().categoryStart;
  return static_cast<int>(std::upper_bound(start.begin(), start.end(), rank) - start.begin()) - 1;
}

}  // namespace holdem::odds
