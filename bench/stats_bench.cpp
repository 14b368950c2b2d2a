// holdem-cli --stats over 100,000 stored hands: reading the finished hands from the file, the
// figures and the JSON line (at most 200 ms).
#include <benchmark/benchmark.h>

#include "stats/history_statistics.h"
#include "stats/stats_json.h"
#include "support/simulated_history.h"

namespace holdem {
namespace {

void BM_StatsOfHistory(benchmark::State& state) {
  const std::string path = bench::simulatedHistory();
  history::HistoryStore store(path, nullptr, history::HistoryStore::Access::Read);
  std::int64_t hands = 0;
  for (auto _ : state) {
    stats::Statistics stats;
    stats::addHistory(stats, store);
    const std::string json = stats::statsJson(stats);
    benchmark::DoNotOptimize(json.data());
    hands = stats.hands;
  }
  state.counters["hands"] = static_cast<double>(hands);
  bench::removeHistory(path);
}
BENCHMARK(BM_StatsOfHistory)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace holdem
