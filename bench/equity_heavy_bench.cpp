// The equity engine's heaviest work, on every core and on one: exact range against range and
// range against a random hand pre-flop, ten million samples of range against range, and one hand
// against two random hands on the turn and the flop, counted exactly. Each run checks its answer
// (the trials and the first player's equity, pinned), so a faster run of a different answer shows
// as an error.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "odds/showdown_equity.h"
#include "support/pinned_equity.h"

namespace holdem::odds {
namespace {

constexpr std::uint64_t kSeed = 20270105;
constexpr std::uint64_t kSamples = 10'000'000;

struct Line {
  const char* name;
  std::vector<const char*> players;
  const char* board;
  bool sampled;              // a fixed number of seeded samples, else exact at any cost
  std::uint64_t trials;      // the answer's trials, pinned
  long long firstEquityPpb;  // the first player's equity in billionths, pinned
};

const Line kLines[] = {
    {"QQ+,AKs vs 22+,A2s+,KTo+ exact",
     {"QQ+,AKs", "22+,A2s+,KTo+"},
     "",
     false,
     5229376416,
     724734959},
    {"15% vs random exact", {"15%", "random"}, "", false, 419514480000, 657980062},
    {"QQ+,AKs vs 22+,A2s+,KTo+ 10^7 samples",
     {"QQ+,AKs", "22+,A2s+,KTo+"},
     "",
     true,
     10000000,
     724804700},
    {"AhKh vs 2 random on Qh7h2c4d exact",
     {"AhKh", "random", "random"},
     "Qh7h2c4d",
     false,
     41122620,
     414483708},
    {"AhKh vs 2 random on Qh7h2c exact",
     {"AhKh", "random", "random"},
     "Qh7h2c",
     false,
     966381570,
     592915122},
};

void run(benchmark::State& state, int threads) {
  const Line& line = kLines[state.range(0)];
  EquityOptions options;
  options.threads = threads;
  if (line.sampled) {
    options.seed = kSeed;
    options.targetError = 0;
    options.maxSamples = kSamples;
    options.sampleAlways = true;
  } else {
    options.exactBudget = UINT64_MAX;
  }
  const auto a = bench::runPinned(state, bench::equityQueryOf(line.players, line.board), options,
                                  line.trials, line.firstEquityPpb, 1e9);
  if (!a) return;
  if (a->exact == line.sampled) state.SkipWithError("the answer's method is not the pinned one");
  state.SetLabel(std::string(line.name) + (a->exact ? "" : " (sampled)"));
}

void BM_HeavyEquityEveryCore(benchmark::State& state) { run(state, 0); }
BENCHMARK(BM_HeavyEquityEveryCore)
    ->DenseRange(0, std::size(kLines) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_HeavyEquityOneThread(benchmark::State& state) { run(state, 1); }
// Not range against random: a minute on one core.
BENCHMARK(BM_HeavyEquityOneThread)
    ->Arg(0)
    ->DenseRange(2, std::size(kLines) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace holdem::odds
