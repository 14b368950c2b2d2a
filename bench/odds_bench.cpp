// The odds module: evaluations per second over every seven-card set in order and over random
// sets, each pinned by a checksum of the ranks; building the tables; the odds of 20 spots.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "odds/cards.h"
#include "odds/hand_rank.h"
#include "odds/random.h"
#include "odds/user_odds.h"

namespace holdem::odds {
namespace {

// Sums of the ranks, pinned when the exhaustive check passed; a change means the ranks changed.
constexpr std::uint64_t kInOrderChecksum = 682022348032;
constexpr std::uint64_t kRandomChecksum = 5344602234;
constexpr std::uint64_t kSevenCardSets = 133'784'560;
constexpr int kRandomSets = 1 << 20;
constexpr std::uint64_t kRandomSeed = 20261222;

void checkSum(benchmark::State& state, std::uint64_t sum, std::uint64_t expected) {
  if (sum != expected)
    state.SkipWithError(
        ("checksum " + std::to_string(sum) + ", expected " + std::to_string(expected)).c_str());
}

// Every seven-card set once, a card added per loop level.
void BM_RankAllSevenCardSetsInOrder(benchmark::State& state) {
  std::uint64_t sum = 0;
  for (auto _ : state) {
    sum = 0;
    for (int a = 0; a < kCards; ++a) {
      const Hand ha = Hand{} + a;
      for (int b = a + 1; b < kCards; ++b) {
        const Hand hb = ha + b;
        for (int c = b + 1; c < kCards; ++c) {
          const Hand hc = hb + c;
          for (int d = c + 1; d < kCards; ++d) {
            const Hand hd = hc + d;
            for (int e = d + 1; e < kCards; ++e) {
              const Hand he = hd + e;
              for (int f = e + 1; f < kCards; ++f) {
                const Hand hf = he + f;
                for (int g = f + 1; g < kCards; ++g) sum += RankTables::rank(hf + g);
              }
            }
          }
        }
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kSevenCardSets));
  checkSum(state, sum, kInOrderChecksum);
}
BENCHMARK(BM_RankAllSevenCardSetsInOrder)->Unit(benchmark::kMillisecond);

// Seeded random sets of seven distinct cards, each hand built from its cards and ranked.
void BM_RankRandomSevenCardSets(benchmark::State& state) {
  SampleRandom random(kRandomSeed);
  std::vector<std::array<std::uint8_t, 8>> sets(kRandomSets);
  std::array<CardIndex, kCards> deck;
  for (int c = 0; c < kCards; ++c) deck[c] = c;
  for (auto& set : sets)
    for (int i = 0; i < 7; ++i) {
      std::swap(deck[i], deck[i + random.below(kCards - i)]);
      set[i] = static_cast<std::uint8_t>(deck[i]);
    }
  std::uint64_t sum = 0;
  for (auto _ : state) {
    sum = 0;
    for (const auto& s : sets)
      sum += RankTables::rank(Hand{} + s[0] + s[1] + s[2] + s[3] + s[4] + s[5] + s[6]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kRandomSets);
  checkSum(state, sum, kRandomChecksum);
}
BENCHMARK(BM_RankRandomSevenCardSets);

struct Spot {
  const char* hole;
  const char* board;
  int opponents;
};
// Pre-flop against 1, 3 and 7 hands, then the flop, the turn and the river.
constexpr Spot kSpots[] = {
    {"AhAs", "", 1},           {"AhAs", "", 3},           {"AhAs", "", 7},
    {"7c2d", "", 1},           {"7c2d", "", 7},           {"KsQs", "", 3},
    {"8h8d", "", 7},           {"AhKh", "Qh7h2c", 1},     {"AhKh", "Qh7h2c", 2},
    {"AhKh", "Qh7h2c", 3},     {"AhKh", "Qh7h2c", 7},     {"9s8s", "7s6d2c", 2},
    {"AcQd", "Qs9h4c2d", 1},   {"AcQd", "Qs9h4c2d", 2},   {"AcQd", "Qs9h4c2d", 5},
    {"5h5c", "KdJh5s3c", 7},   {"KcJc", "Tc9d4h2s8c", 1}, {"KcJc", "Tc9d4h2s8c", 2},
    {"KcJc", "Tc9d4h2s8c", 7}, {"2d7h", "AcKsQh3d9c", 3},
};

// Seeded and without the time limit: the time it takes to reach the target error, as the odds
// line and --odds ask it.
void BM_Equity(benchmark::State& state) {
  const Spot& spot = kSpots[state.range(0)];
  const auto hole = parseCards(spot.hole);
  const auto board = parseCards(spot.board);
  if (!hole || hole->size() != 2 || !board) {
    state.SkipWithError("bad spot");
    return;
  }
  const EquityQuery query = userQuery({{(*hole)[0], (*hole)[1]}, *board, spot.opponents});
  const EquityOptions options = userOptions(kRandomSeed);
  EquityAnswer answer;
  for (auto _ : state) {
    const EquityOutcome outcome = computeShowdownEquity(query, options);
    if (!outcome.answer) {
      state.SkipWithError(outcome.error.c_str());
      return;
    }
    answer = *outcome.answer;
  }
  state.SetLabel(std::string(spot.hole) + " " + spot.board + " vs " +
                 std::to_string(spot.opponents) + (answer.exact ? " exact" : " sampled"));
  state.counters["stderr"] = answer.players[0].standardError;
  state.counters["trials"] = static_cast<double>(answer.trials);
  state.counters["win"] = answer.players[0].win;
}
BENCHMARK(BM_Equity)->DenseRange(0, std::size(kSpots) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdem::odds
