// A whole standard hand against a whole classic hand, both with the passive user (Check/Call
// until the hand is over) and with fresh cash before each deal, so that every Deal deals. The
// standard hand is meant to cost at most twice the classic one: compare the two times. Each is
// played on the rule set's handlers, and through the match the window and the driver hold
// (which also tells the match events and keeps the standard picture).
#include <benchmark/benchmark.h>

#include "classic/deal.h"
#include "classic/match.h"
#include "classic/user_actions.h"
#include "cli/scripted_desktop.h"
#include "match/make_match.h"
#include "settings/memory_settings.h"
#include "standard/standard_game.h"
#include "support/passive_hand.h"
#include "support/silent_play.h"

namespace holdem {
namespace {

constexpr std::int32_t kFreshCash = 1200;

void BM_ClassicPassiveHand(benchmark::State& state) {
  MemorySettings store;
  cli::ScriptedDesktop desktop(1);
  bench::SilentPlay play(desktop);
  TableState ts;
  startUp(ts, play.classic(), store);
  for (auto _ : state) {
    ts.cash.fill(kFreshCash);
    dealNextHand(ts, play.classic(), store, aiLevelOfItem(0));
    while (ts.actions.checkOrCall) userCheckOrCall(ts, play.classic());
    benchmark::DoNotOptimize(ts.cash);
  }
}
BENCHMARK(BM_ClassicPassiveHand);

void BM_StandardPassiveHand(benchmark::State& state) {
  bench::passiveStandardHands(state, Opponents::Classic);
}
BENCHMARK(BM_StandardPassiveHand);

void passiveHandsOfMatch(benchmark::State& state, RuleSet rules) {
  MemorySettings store;
  cli::ScriptedDesktop desktop(1);
  EventHub events;
  const auto match = makeMatch(rules, desktop, events);
  match->startUp(store);
  for (auto _ : state) {
    // Fresh cash through the options, as Enter between hands gives it.
    match->applyInitialCash(store, "1200");
    match->deal(store, aiLevelOfItem(0));
    while (match->state().actions.checkOrCall) match->checkOrCall();
    benchmark::DoNotOptimize(match->state().cash);
  }
}
void BM_ClassicMatchPassiveHand(benchmark::State& state) {
  passiveHandsOfMatch(state, RuleSet::Classic);
}
void BM_StandardMatchPassiveHand(benchmark::State& state) {
  passiveHandsOfMatch(state, RuleSet::Standard);
}
BENCHMARK(BM_ClassicMatchPassiveHand);
BENCHMARK(BM_StandardMatchPassiveHand);

}  // namespace
}  // namespace holdem
