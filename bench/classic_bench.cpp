// Whole deals and whole hands, to compare with the shuffle's generator steps alone
// (BM_GeneratorFloor in deck_bench).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "classic/deal.h"
#include "classic/match.h"
#include "classic/user_actions.h"
#include "cli/scripted_desktop.h"
#include "settings/memory_settings.h"
#include "support/silent_play.h"
#include "table/deck.h"
#include "table/random.h"

namespace holdem {
namespace {

using Clock = std::chrono::steady_clock;

// The floor: the shuffle's 40,002 generator steps alone, the median of many runs, in nanoseconds.
double floorNanoseconds() {
  static const double floor = [] {
    constexpr int kRuns = 301;
    Random random;
    random.seed(1);
    std::array<double, kRuns> runs{};
    for (double& run : runs) {
      const auto start = Clock::now();
      std::int32_t sum = 0;
      for (int i = 0; i < 2 * kShuffleSwaps; ++i) sum ^= random.next();
      benchmark::DoNotOptimize(sum);
      run = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    std::nth_element(runs.begin(), runs.begin() + kRuns / 2, runs.end());
    return runs[kRuns / 2];
  }();
  return floor;
}

// Reports the mean time of one iteration as a multiple of the floor.
void reportRatio(benchmark::State& state, Clock::duration total) {
  const double perIteration = std::chrono::duration<double, std::nano>(total).count() /
                              static_cast<double>(state.iterations());
  state.counters["xFloor"] = perIteration / floorNanoseconds();
}

struct StartedGame {
  StartedGame() : desktop(1) { startUp(ts, play.classic(), store); }
  // The Deal button with the level list at its first item, as the window starts.
  void deal() { dealNextHand(ts, play.classic(), store, aiLevelOfItem(0)); }
  // Fresh cash keeps the match from ending, so every Deal deals.
  void refill() { ts.cash.fill(1200); }
  MemorySettings store;
  cli::ScriptedDesktop desktop;
  bench::SilentPlay play{desktop};
  TableState ts;
};

void BM_Deal(benchmark::State& state) {
  StartedGame game;
  floorNanoseconds();
  Clock::duration total{};
  for (auto _ : state) {
    game.refill();
    const auto start = Clock::now();
    game.deal();
    total += Clock::now() - start;
    benchmark::DoNotOptimize(game.ts.pot);
  }
  reportRatio(state, total);
}
BENCHMARK(BM_Deal);

// Deal, then Check/Call until the hand is over: the passive user's whole hand.
void BM_PassiveHand(benchmark::State& state) {
  StartedGame game;
  floorNanoseconds();
  std::int64_t actions = 0;
  Clock::duration total{};
  for (auto _ : state) {
    game.refill();
    const auto start = Clock::now();
    game.deal();
    while (game.ts.actions.checkOrCall) {
      userCheckOrCall(game.ts, game.play.classic());
      ++actions;
    }
    total += Clock::now() - start;
    benchmark::DoNotOptimize(game.ts.cash);
  }
  reportRatio(state, total);
  state.counters["actionsPerHand"] =
      benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PassiveHand);

}  // namespace
}  // namespace holdem
