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
  EquityQuery q;
  for (const char* p : line.players) q.players.push_back(*playerFromText(p));
  q.board = *parseCards(line.board);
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
  EquityOutcome outcome;
  for (auto _ : state) {
    outcome = computeShowdownEquity(q, options);
    benchmark::DoNotOptimize(outcome);
  }
  if (!outcome.answer) return state.SkipWithError(outcome.error.c_str());
  const EquityAnswer& a = *outcome.answer;
  const auto ppb = std::llround(a.players[0].equity * 1e9);
  state.SetLabel(std::string(line.name) + (a.exact ? "" : " (sampled)"));
  state.counters["trials"] = static_cast<double>(a.trials);
  state.counters["threads"] = a.threads;
  if (a.exact == line.sampled || a.trials != line.trials || ppb != line.firstEquityPpb)
    state.SkipWithError(("answer " + std::to_string(a.trials) + " trials, " + std::to_string(ppb) +
                         " ppb; pinned " + std::to_string(line.trials) + ", " +
                         std::to_string(line.firstEquityPpb))
                            .c_str());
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
