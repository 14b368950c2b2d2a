// The shuffle, and the floor every whole-hand figure is compared with: its generator steps alone.
#include <benchmark/benchmark.h>

#include "table/deck.h"
#include "table/random.h"

namespace holdem {
namespace {

void BM_GeneratorFloor(benchmark::State& state) {
  Random random;
  random.seed(1);
  for (auto _ : state) {
    std::int32_t sum = 0;
    for (int i = 0; i < 2 * kShuffleSwaps; ++i) sum ^= random.next();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_GeneratorFloor);

void BM_ShuffleAndDeal(benchmark::State& state) {
  TableState ts;
  ts.deck = orderedDeck();
  ts.random.seed(1);
  for (auto _ : state) {
    shuffleAndDeal(ts);
    benchmark::DoNotOptimize(ts.hole);
    benchmark::DoNotOptimize(ts.board);
  }
}
BENCHMARK(BM_ShuffleAndDeal);

}  // namespace
}  // namespace holdem
