// Writes the evaluator's tables as C++ data at build time, so that the program only reads them:
//   rank_table_data.h    the per-rank key numbers and the table sizes, as constants;
//   rank_table_data.cpp  the row offsets, the non-flush ranks and the flush ranks.
// The rank key of a hand is the sum of one number per card's rank. The numbers are chosen
// greedily, each the smallest above the last that keeps the sums of every multiset of up to seven
// ranks (at most four of each) distinct, which keeps the keys small. The keys are then placed by
// rows: a row is 2^kRowShift consecutive keys, moved as one block to the first place where all
// of its keys land on free slots, so that a lookup is `table[key + offset[key >> shift]]`.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "odds/hand_value.h"

namespace holdem::odds {
namespace {

constexpr int kMaxCards = 7;
constexpr int kMaxPerRank = kSuits;
constexpr int kRowShift = 11;
constexpr int kFlushMasks = 1 << kRanks;

struct Multiset {
  std::array<int, kRanks> count{};
  int cards = 0;
};

// Every multiset of ranks below `ranks`, with at most `maxCards` cards.
void collect(int ranks, int rank, int maxCards, Multiset current, std::vector<Multiset>& out) {
  if (rank == ranks) {
    out.push_back(current);
    return;
  }
  for (int n = 0; n <= std::min(kMaxPerRank, maxCards - current.cards); ++n) {
    Multiset next = current;
    next.count[rank] = n;
    next.cards += n;
    collect(ranks, rank + 1, maxCards, next, out);
  }
}

std::uint32_t keyOf(const Multiset& m, const std::array<std::uint32_t, kRanks>& numbers) {
  std::uint32_t key = 0;
  for (int r = 0; r < kRanks; ++r) key += numbers[r] * static_cast<std::uint32_t>(m.count[r]);
  return key;
}

// The number for rank k must not equal (S(B) - S(A)) / d for d = 1..4 copies of it, where A has
// at most 7 - d cards and B at most 7 (both of lower ranks): otherwise A + d*k and B would share
// a key. All such quotients are marked; the smallest unmarked number above the last is taken.
std::array<std::uint32_t, kRanks> chooseRankNumbers() {
  std::array<std::uint32_t, kRanks> numbers{};
  numbers[0] = 1;
  for (int k = 1; k < kRanks; ++k) {
    std::vector<Multiset> sets;
    collect(k, 0, kMaxCards, {}, sets);
    std::vector<std::vector<std::uint32_t>> sumsBySize(kMaxCards + 1);
    for (const Multiset& m : sets) sumsBySize[m.cards].push_back(keyOf(m, numbers));
    std::vector<std::uint32_t> all;
    for (const auto& s : sumsBySize) all.insert(all.end(), s.begin(), s.end());
    const std::uint32_t limit = kMaxCards * numbers[k - 1] + 2;
    std::vector<bool> forbidden(limit + 1);
    for (int d = 1; d <= kMaxPerRank; ++d)
      for (int size = 0; size <= kMaxCards - d; ++size)
        for (std::uint32_t a : sumsBySize[size])
          for (std::uint32_t b : all)
            if (b > a && (b - a) % d == 0 && (b - a) / d <= limit) forbidden[(b - a) / d] = true;
    std::uint32_t n = numbers[k - 1] + 1;
    while (n <= limit && forbidden[n]) ++n;
    numbers[k] = n;
  }
  return numbers;
}

struct Tables {
  std::array<std::uint32_t, kRanks> numbers{};
  std::vector<std::uint32_t> rowOffsets;
  std::vector<std::uint16_t> nonFlush;
  std::array<std::uint16_t, kFlushMasks> flush{};
  std::array<std::uint16_t, kCategoryCount + 1> categoryStart{};
};

// Moves each row, the fullest first, to the first place where its keys meet no taken slot.
void placeRows(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& keysAndValues,
               std::uint32_t maxKey, Tables& t, std::vector<std::uint32_t>& slotOfKeyIndex) {
  const std::uint32_t rows = (maxKey >> kRowShift) + 1;
  std::vector<std::vector<std::uint32_t>> members(rows);  // key indices per row
  for (std::uint32_t i = 0; i < keysAndValues.size(); ++i)
    members[keysAndValues[i].first >> kRowShift].push_back(i);
  std::vector<std::uint32_t> order(rows);
  for (std::uint32_t r = 0; r < rows; ++r) order[r] = r;
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return members[a].size() > members[b].size();
  });
  std::vector<bool> taken;
  t.rowOffsets.assign(rows, 0);
  slotOfKeyIndex.assign(keysAndValues.size(), 0);
  constexpr std::uint32_t kRowMask = (1u << kRowShift) - 1;
  for (std::uint32_t row : order) {
    const auto& keys = members[row];
    if (keys.empty()) continue;
    std::uint32_t first = kRowMask;
    for (std::uint32_t i : keys) first = std::min(first, keysAndValues[i].first & kRowMask);
    std::uint32_t base = 0;
    for (;; ++base) {
      bool fits = true;
      for (std::uint32_t i : keys) {
        const std::uint32_t slot = base + (keysAndValues[i].first & kRowMask) - first;
        if (slot < taken.size() && taken[slot]) {
          fits = false;
          break;
        }
      }
      if (fits) break;
    }
    for (std::uint32_t i : keys) {
      const std::uint32_t slot = base + (keysAndValues[i].first & kRowMask) - first;
      if (slot >= taken.size()) taken.resize(slot + 1);
      taken[slot] = true;
      slotOfKeyIndex[i] = slot;
    }
    // key + offset == slot, modulo 2^32.
    t.rowOffsets[row] = base - first - (row << kRowShift);
  }
  t.nonFlush.assign(taken.size(), 0);
}

Tables build() {
  Tables t;
  t.numbers = chooseRankNumbers();
  std::vector<Multiset> sets;
  collect(kRanks, 0, kMaxCards, {}, sets);

  std::vector<std::pair<std::uint32_t, std::uint32_t>> keysAndValues;  // key, value
  std::uint32_t maxKey = 0;
  for (const Multiset& m : sets) {
    RanksHeld held{};
    for (int r = 0; r < kRanks; ++r)
      for (int n = 1; n <= m.count[r]; ++n) held[n] |= 1u << r;
    const std::uint32_t key = keyOf(m, t.numbers);
    keysAndValues.push_back({key, ranksHeldValue(held)});
    maxKey = std::max(maxKey, key);
  }
  std::vector<std::uint32_t> slotOf;
  placeRows(keysAndValues, maxKey, t, slotOf);

  // Ranks 1..N in value order over the non-flush and flush values together.
  std::vector<std::uint32_t> values;
  for (const auto& kv : keysAndValues) values.push_back(kv.second);
  for (unsigned mask = 0; mask < kFlushMasks; ++mask)
    if (std::popcount(mask) >= 5) values.push_back(flushValue(mask));
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  const auto rankOf = [&](std::uint32_t value) {
    return static_cast<std::uint16_t>(std::lower_bound(values.begin(), values.end(), value) -
                                      values.begin() + 1);
  };
  for (std::size_t i = 0; i < keysAndValues.size(); ++i)
    t.nonFlush[slotOf[i]] = rankOf(keysAndValues[i].second);
  for (unsigned mask = 0; mask < kFlushMasks; ++mask)
    if (std::popcount(mask) >= 5) t.flush[mask] = rankOf(flushValue(mask));
  for (std::size_t i = values.size(); i-- > 0;)  // downwards, so the lowest of each stays
    t.categoryStart[categoryOfValue(values[i])] = static_cast<std::uint16_t>(i + 1);
  t.categoryStart[kCategoryCount] = static_cast<std::uint16_t>(values.size() + 1);
  return t;
}

template <typename Row>
void writeArray(std::ofstream& out, const char* type, const char* name, const Row& row) {
  out << "alignas(64) const std::array<" << type << ", " << row.size() << "> " << name << " = {";
  for (std::size_t i = 0; i < row.size(); ++i) out << (i % 16 == 0 ? "\n" : "") << row[i] << ",";
  out << "\n};\n";
}

}  // namespace
}  // namespace holdem::odds

int main(int argc, char** argv) {
  using namespace holdem::odds;
  if (argc != 3) {
    std::fprintf(stderr, "usage: rank_table_generator HEADER SOURCE\n");
    return 2;
  }
  const Tables t = build();
  std::ofstream header(argv[1]);
  header << "#pragma once\n// Generated by rank_table_generator at build time.\n"
            "#include <array>\n#include <cstdint>\n\nnamespace holdem::odds::generated {\n\n"
            "inline constexpr std::array<std::uint32_t, 13> kRankNumbers = {";
  for (std::uint32_t n : t.numbers) header << n << "u,";
  header << "};\ninline constexpr int kRowShift = " << kRowShift << ";\n"
         << "inline constexpr std::size_t kRows = " << t.rowOffsets.size() << ";\n"
         << "inline constexpr std::size_t kNonFlushSlots = " << t.nonFlush.size() << ";\n"
         << "extern const std::array<std::uint32_t, kRows> kRowOffsets;\n"
         << "extern const std::array<std::uint16_t, kNonFlushSlots> kNonFlushRanks;\n"
         << "extern const std::array<std::uint16_t, " << kFlushMasks << "> kFlushRanks;\n"
         << "extern const std::array<std::uint16_t, " << kCategoryCount + 1
         << "> kCategoryStart;\n\n}  // namespace holdem::odds::generated\n";
  std::ofstream source(argv[2]);
  source << "// Generated by rank_table_generator at build time.\n"
            "#include \"odds/rank_table_data.h\"\n\nnamespace holdem::odds::generated {\n\n";
  writeArray(source, "std::uint32_t", "kRowOffsets", t.rowOffsets);
  writeArray(source, "std::uint16_t", "kNonFlushRanks", t.nonFlush);
  writeArray(source, "std::uint16_t", "kFlushRanks", t.flush);
  writeArray(source, "std::uint16_t", "kCategoryStart", t.categoryStart);
  source << "\n}  // namespace holdem::odds::generated\n";
  std::fprintf(stderr, "rank tables: %zu rows (%zu bytes), %zu slots (%zu bytes)\n",
               t.rowOffsets.size(), t.rowOffsets.size() * 4, t.nonFlush.size(),
               t.nonFlush.size() * 2);
  return header && source ? 0 : 1;
}
