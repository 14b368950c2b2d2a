// The equity engine: exact pre-flop hand against hand, one hand against 1, 3 and 7 random hands
// to a standard error of 0.001, hand against range and range against range, and the first touch
// of the evaluator's tables. Each run checks its answer: the exact figures, and for seeded
// sampling (the same at any thread count) the samples drawn and the first player's equity.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "odds/hand_rank.h"
#include "odds/showdown_equity.h"
#include "support/pinned_equity.h"

namespace holdem::odds {
namespace {

constexpr std::uint64_t kSeed = 20261225;

struct Case {
  const char* name;
  std::vector<const char*> players;
  const char* board;
  std::uint64_t trials;      // the answer's trials, pinned
  long long firstEquityPpm;  // the first player's equity in millionths, pinned
};

void run(benchmark::State& state, const Case& c, int threads) {
  EquityOptions options;
  options.seed = kSeed;
  options.threads = threads;
  const auto a = bench::runPinned(state, bench::equityQueryOf(c.players, c.board), options,
                                  c.trials, c.firstEquityPpm, 1e6);
  if (!a) return;
  state.SetLabel(std::string(c.name) + (a->exact ? " exact" : " sampled"));
  state.counters["stderr"] = a->standardError;
  state.counters["equity"] = a->players[0].equity;
}

const Case kCases[] = {
    {"AhKh vs QsQc pre-flop", {"AhKh", "QsQc"}, "", 1712304, 462145},
    {"AhKh vs 1 random", {"AhKh", "random"}, "", 217088, 670415},
    {"AhKh vs 3 random", {"AhKh", "random", "random", "random"}, "", 238592, 413211},
    {"AhKh vs 7 random",
     {"AhKh", "random", "random", "random", "random", "random", "random", "random"},
     "",
     182272,
     248383},
    {"AhKh vs QQ+,AK pre-flop", {"AhKh", "QQ+,AK"}, "", 35958384, 419040},
    {"AhKh vs QQ+,AK,KQs on Qh7h2c", {"AhKh", "QQ+,AK,KQs"}, "Qh7h2c", 20790, 514021},
    {"AhKh vs 20% on Qh7h2c4d", {"AhKh", "20%"}, "Qh7h2c4d", 8668, 626269},
    {"QQ+,AKs vs 22+,A2s+,KTs+ pre-flop", {"QQ+,AKs", "22+,A2s+,KTs+"}, "", 202752, 707621},
    {"15% vs 30% on Ts9s4d", {"15%", "30%"}, "Ts9s4d", 240640, 553048},
};

void BM_EquityOneThread(benchmark::State& state) { run(state, kCases[state.range(0)], 1); }
BENCHMARK(BM_EquityOneThread)->DenseRange(0, std::size(kCases) - 1)->Unit(benchmark::kMicrosecond);

void BM_EquityEveryCore(benchmark::State& state) { run(state, kCases[state.range(0)], 0); }
BENCHMARK(BM_EquityEveryCore)
    ->DenseRange(0, std::size(kCases) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The quick answers for decisions during play: one core, exact or 3,000 samples.
void BM_QuickHandAgainstRange(benchmark::State& state) {
  static const Case kQuick[] = {
      {"AhKh vs 20% pre-flop", {"AhKh", "20%"}, "", 3000, 654000},
      {"AhKh vs 20% on Qh7h2c", {"AhKh", "20%"}, "Qh7h2c", 3000, 707167},
      {"AhKh vs 20% on Qh7h2c4d", {"AhKh", "20%"}, "Qh7h2c4d", 8668, 626269},
  };
  const Case& c = kQuick[state.range(0)];
  const auto a = bench::runPinned(state, bench::equityQueryOf(c.players, c.board),
                                  quickEquityOptions(kSeed), c.trials, c.firstEquityPpm, 1e6);
  if (a) state.SetLabel(std::string(c.name) + (a->exact ? " exact" : " sampled"));
}
BENCHMARK(BM_QuickHandAgainstRange)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The tables are data in the program: their "set-up" is the first touch of every cache line,
// measured here after the caches were flushed by writing a buffer far larger than them.
void BM_TableFirstTouch(benchmark::State& state) {
  std::vector<std::uint8_t> flush(64 << 20);
  constexpr std::size_t kLine = 64;
  std::uint64_t sum = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < flush.size(); i += kLine) flush[i] += 1;
    benchmark::ClobberMemory();
    state.ResumeTiming();
    sum = 0;
    const auto touch = [&](const auto& table) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(table.data());
      const std::size_t size = table.size() * sizeof(table[0]);
      for (std::size_t i = 0; i < size; i += kLine) sum += bytes[i];
    };
    touch(generated::kRowOffsets);
    touch(generated::kNonFlushRanks);
    touch(generated::kFlushRanks);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["bytes"] =
      static_cast<double>(sizeof generated::kRowOffsets + sizeof generated::kNonFlushRanks +
                          sizeof generated::kFlushRanks);
}
BENCHMARK(BM_TableFirstTouch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace holdem::odds
