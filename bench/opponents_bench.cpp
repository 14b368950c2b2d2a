// One opponent decision of each kind on dealt hands at the flop: a response and a turn.
#include <benchmark/benchmark.h>

#include <vector>

#include "classic/opponent_turns.h"
#include "headless_desktop.h"
#include "support/silent_play.h"
#include "table/deck.h"
#include "table/random.h"

namespace holdem {
namespace {

using NullDesktop = HeadlessDesktop;  // a window that draws nothing and answers nothing

constexpr int kHands = 64;  // dealt once; the timed loop cycles through them
constexpr std::int32_t kCash = 1'000'000;
constexpr std::int32_t kGenius = 20;

std::vector<TableState> dealtHands() {
  std::vector<TableState> hands(kHands);
  TableState ts;
  ts.deck = orderedDeck();
  ts.random.seed(1);
  for (TableState& hand : hands) {
    shuffleAndDeal(ts);
    hand = ts;
    hand.stage = Stage::Flop;
    hand.stageSeat = kUserCode;
    hand.smallBet = 2;
    hand.bigBet = 4;
    hand.levelThreshold = kGenius;
    hand.cash.fill(kCash);
  }
  return hands;
}

// The answer of one seat to the small bet, with what it does to the table: a call or a fold.
void BM_Respond(benchmark::State& state) {
  std::vector<TableState> hands = dealtHands();
  NullDesktop desktop;
  bench::SilentPlay silent(desktop);
  int i = 0, seat = kFirstOpponent;
  for (auto _ : state) {
    TableState& ts = hands[i];
    ts.folded.fill(0);
    ts.toCall = ts.smallBet;
    answerBet(ts, silent.classic(), seat, seat);
    benchmark::DoNotOptimize(ts.folded[seat]);
    i = (i + 1) % kHands;
    seat = seat % kOpponentCount + 1;
  }
}
BENCHMARK(BM_Respond);

void BM_TakeTurn(benchmark::State& state) {
  std::vector<TableState> hands = dealtHands();
  NullDesktop desktop;
  bench::SilentPlay silent(desktop);
  int i = 0, seat = kFirstOpponent;
  for (auto _ : state) {
    TableState& ts = hands[i];
    ts.folded.fill(0);
    takeTurn(ts, silent.classic(), seat);
    benchmark::DoNotOptimize(ts.lastRaiser[seat]);
    i = (i + 1) % kHands;
    seat = seat % kOpponentCount + 1;
  }
}
BENCHMARK(BM_TakeTurn);

}  // namespace
}  // namespace holdem
