// Builds the evaluator's tables on first use: every rank multiset of up to seven cards and every
// flush mask gets its value (hand_value.cpp); the distinct values, sorted, become ranks 1..N; the
// multisets' keys go through a perfect hash found here by hash-and-displace.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <span>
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

// Every multiset of at most seven ranks with at most four of a rank, from rank `rank` up.
void collectMultisets(RanksHeld held, int rank, int cardsLeft, std::uint32_t key,
                      std::uint32_t power, std::vector<Multiset>& out) {
  if (rank == kRanks) {
    out.push_back({key, ranksHeldValue(held)});
    return;
  }
  for (int n = 0; n <= std::min(kMaxPerRank, cardsLeft); ++n) {
    if (n > 0) held[n] |= 1u << rank;
    collectMultisets(held, rank + 1, cardsLeft - n, key + power * static_cast<std::uint32_t>(n),
                     power * 5, out);
  }
}

// Finds, for one multiplier, a displacement per bucket so that every key gets its own slot:
// the largest buckets first, each at the smallest displacement that fits.
bool placeKeys(RankTables& t, const std::vector<Multiset>& sets) {
  constexpr std::size_t kBuckets = std::size_t{1} << RankTables::kBucketBits;
  // The hashed keys grouped by bucket: bucket b's are hashed[first[b] .. first[b + 1]).
  std::vector<std::uint32_t> first(kBuckets + 1), hashed(sets.size());
  for (const Multiset& s : sets) ++first[((s.key * t.multiplier) >> RankTables::kSlotBits) + 1];
  for (std::size_t b = 0; b < kBuckets; ++b) first[b + 1] += first[b];
  std::vector<std::uint32_t> fill(first.begin(), first.end() - 1);
  for (const Multiset& s : sets) {
    const std::uint32_t h = s.key * t.multiplier;
    hashed[fill[h >> RankTables::kSlotBits]++] = h;
  }
  // Buckets by size, largest first (a counting sort: sizes are small).
  constexpr std::uint32_t kLargest = 64;
  std::vector<std::vector<std::uint32_t>> bySize(kLargest + 1);
  for (std::uint32_t b = 0; b < kBuckets; ++b) {
    const std::uint32_t size = first[b + 1] - first[b];
    if (size > kLargest) return false;
    if (size > 0) bySize[size].push_back(b);
  }

  std::vector<std::uint8_t> taken(std::size_t{1} << RankTables::kSlotBits);
  constexpr std::uint32_t kMaxDisplacement = 0xFFFF;
  for (std::uint32_t size = kLargest; size > 0; --size)
    for (std::uint32_t b : bySize[size]) {
      const auto members = std::span(hashed).subspan(first[b], size);
      const auto fits = [&](std::uint32_t d) {
        for (std::uint32_t h : members)
          if (taken[(h + d) & RankTables::kSlotMask]) return false;
        return true;
      };
      std::uint32_t d = 0;
      while (!fits(d))
        if (++d > kMaxDisplacement) return false;
      t.displacement[b] = static_cast<std::uint16_t>(d);
      for (std::uint32_t h : members) taken[(h + d) & RankTables::kSlotMask] = 1;
    }
  return true;
}

// Ranks 1..N for the distinct values, in order: the values with the index of what they belong to
// are radix-sorted (24-bit values, two passes of 12 bits), then walked once.
template <typename Assign>
void rankValues(const std::vector<std::uint64_t>& valueAndOwner, Assign assign, HandRank& count) {
  constexpr int kDigitBits = 12;
  constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
  std::vector<std::uint64_t> from = valueAndOwner, to(from.size());
  for (int pass = 0; pass < 2; ++pass) {
    const int shift = 32 + pass * kDigitBits;
    std::vector<std::uint32_t> start(kDigits + 1);
    for (std::uint64_t v : from) ++start[((v >> shift) & (kDigits - 1)) + 1];
    for (std::size_t d = 0; d < kDigits; ++d) start[d + 1] += start[d];
    for (std::uint64_t v : from) to[start[(v >> shift) & (kDigits - 1)]++] = v;
    from.swap(to);
  }
  HandRank rank = 0;
  std::uint64_t previous = ~std::uint64_t{0};
  for (std::uint64_t v : from) {
    if (v >> 32 != previous) ++rank;
    previous = v >> 32;
    assign(static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32), rank);
  }
  count = rank;
}

}  // namespace

std::unique_ptr<RankTables> buildRankTables() {
  auto t = std::make_unique<RankTables>();
  std::vector<Multiset> sets;
  sets.reserve(80'000);  // 76,154 multisets of up to seven cards
  collectMultisets({}, 0, kMaxCards, 0, 1, sets);

  // The perfect hash of the multisets' keys.
  // Odd multipliers (a bijection on 32 bits) until one lets every bucket be placed; the first
  // does, the others keep a table from ever being left half built.
  constexpr std::uint32_t kMultipliers[] = {0x9E3779B1u, 0x85EBCA77u, 0xC2B2AE3Du, 0x27D4EB2Fu};
  bool placed = false;
  for (std::uint32_t m : kMultipliers) {
    t->multiplier = m;
    t->displacement.fill(0);
    if ((placed = placeKeys(*t, sets))) break;
  }
  if (!placed) std::abort();

  // Every value with its owner: a multiset's slot, or a flush mask above the slots.
  std::vector<std::uint64_t> valueAndOwner;
  valueAndOwner.reserve(sets.size() + RankTables::kFlushMasks);
  for (const Multiset& s : sets) {
    const std::uint32_t hashed = s.key * t->multiplier;
    const std::uint32_t slot =
        (hashed + t->displacement[hashed >> RankTables::kSlotBits]) & RankTables::kSlotMask;
    valueAndOwner.push_back(std::uint64_t{s.value} << 32 | slot);
  }
  constexpr std::uint32_t kFlushOwner = RankTables::kSlotMask + 1;
  for (unsigned mask = 0; mask < RankTables::kFlushMasks; ++mask)
    if (std::popcount(mask) >= 5)
      valueAndOwner.push_back(std::uint64_t{flushValue(mask)} << 32 | (kFlushOwner + mask));

  // Ranks in value order; the lowest rank of each category on the way.
  t->categoryStart.fill(0);
  HandRank count = 0;
  rankValues(
      valueAndOwner,
      [&](std::uint32_t owner, std::uint32_t value, HandRank rank) {
        if (owner >= kFlushOwner)
          t->flush[owner - kFlushOwner] = rank;
        else
          t->nonFlush[owner] = rank;
        HandRank& start = t->categoryStart[categoryOfValue(value)];
        if (start == 0) start = rank;
      },
      count);
  t->categoryStart.back() = static_cast<HandRank>(count + 1);
  return t;
}

const RankTables& rankTables() {
  static const std::unique_ptr<RankTables> tables = buildRankTables();
  return *tables;
}

int handCategory(HandRank rank) {
  const auto& start = rankTables().categoryStart;
  return static_cast<int>(std::upper_bound(start.begin(), start.end(), rank) - start.begin()) - 1;
}

}  // namespace holdem::odds
