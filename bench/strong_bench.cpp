// The strong opponents' decision time, on the views of the seats' real decisions in seeded
// standard hands (a user who calls everything and one who raises whenever it can, so that many
// seats see the flop and pots are raised): each view decided once and timed alone gives the
// median and the worst case (counters medianUs, p99Us, worstUs); the loop gives the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "classic/deal.h"
#include "cli/scripted_desktop.h"
#include "settings/memory_settings.h"
#include "standard/standard_game.h"
#include "standard/strong_choice.h"
#include "strong/decide.h"
#include "strong/styles.h"
#include "support/passive_hand.h"
#include "support/silent_play.h"

namespace holdem {
namespace {

constexpr std::int32_t kFreshCash = 1200;
constexpr int kHands = 400;

struct Recorded {
  strong::SeatView view;
  int seat;
};

std::vector<Recorded>& recorded() {
  static std::vector<Recorded> views;
  return views;
}

standard::Choice recordAndDecide(standard::StandardTable& st, int seat) {
  recorded().push_back({standard::seatView(st, seat), seat});
  return standard::strongChoice(st, seat);
}

// The views of every strong decision in kHands hands of each user.
const std::vector<Recorded>& views() {
  if (!recorded().empty()) return recorded();
  for (const bool raising : {false, true}) {
    MemorySettings store;
    cli::ScriptedDesktop desktop(7);
    bench::SilentPlay play(desktop);
    standard::StandardTable st;
    standard::seatOpponents(st, Opponents::Strong);
    st.decide = recordAndDecide;
    standard::startUp(st, play.standard(), store);
    for (int hand = 0; hand < kHands; ++hand) {
      st.table.cash.fill(kFreshCash);
      standard::dealNextHand(st, play.standard(), store, aiLevelOfItem(0));
      while (st.table.actions.checkOrCall) {
        if (raising && st.table.actions.raise)
          standard::userBetOrRaise(st, play.standard());
        else
          standard::userCheckOrCall(st, play.standard());
      }
    }
  }
  return recorded();
}

void decideViews(benchmark::State& state, bool postflop) {
  std::vector<const Recorded*> chosen;
  for (const Recorded& r : views())
    if ((r.view.board.count > 0) == postflop) chosen.push_back(&r);
  std::vector<double> micros;
  for (const Recorded* r : chosen) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(strong::judge(r->view, strong::kSeatStyles[r->seat]));
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(micros.begin(), micros.end());
  std::size_t next = 0;
  for (auto _ : state) {
    const Recorded* r = chosen[next++ % chosen.size()];
    benchmark::DoNotOptimize(strong::judge(r->view, strong::kSeatStyles[r->seat]));
  }
  state.counters["views"] = static_cast<double>(chosen.size());
  state.counters["medianUs"] = micros[micros.size() / 2];
  state.counters["p99Us"] = micros[micros.size() * 99 / 100];
  state.counters["worstUs"] = micros.back();
}

void BM_StrongDecisionPreflop(benchmark::State& state) { decideViews(state, false); }
void BM_StrongDecisionPostflop(benchmark::State& state) { decideViews(state, true); }
BENCHMARK(BM_StrongDecisionPreflop);
BENCHMARK(BM_StrongDecisionPostflop);

// A whole strong hand with the passive user: every seat's decisions and the game around them.
void BM_StrongPassiveHand(benchmark::State& state) {
  bench::passiveStandardHands(state, Opponents::Strong);
}
BENCHMARK(BM_StrongPassiveHand);

}  // namespace
}  // namespace holdem
