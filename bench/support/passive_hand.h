#pragma once
// A whole standard hand with the passive user, fresh cash at every deal: every seat's decisions
// and the game around them, for the benchmarks of the standard table and its strong opponents.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "classic/deal.h"
#include "cli/scripted_desktop.h"
#include "settings/memory_settings.h"
#include "silent_play.h"
#include "standard/standard_game.h"

namespace holdem::bench {

inline void passiveStandardHands(benchmark::State& state, Opponents opponents) {
  constexpr std::int32_t kFreshCash = 1200;
  MemorySettings store;
  cli::ScriptedDesktop desktop(1);
  bench::SilentPlay play(desktop);
  standard::StandardTable st;
  standard::seatOpponents(st, opponents);
  standard::startUp(st, play.standard(), store);
  for (auto _ : state) {
    st.table.cash.fill(kFreshCash);
    standard::dealNextHand(st, play.standard(), store, aiLevelOfItem(0));
    while (st.table.actions.checkOrCall) standard::userCheckOrCall(st, play.standard());
    benchmark::DoNotOptimize(st.table.cash);
  }
}

}  // namespace holdem::bench
