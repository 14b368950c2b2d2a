// The Statistics window opening on 100,000 stored hands: the figures read from the file, the
// table model, the graph's series and the grid (at most 300 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "support/simulated_history.h"
#include "ui/statistics/statistics_window.h"

namespace holdem {
namespace {

void BM_OpenStatisticsWindow(benchmark::State& state) {
  const std::string path = bench::simulatedHistory();
  history::HistoryStore store(path, nullptr, history::HistoryStore::Access::Read);
  for (auto _ : state) {
    ui::StatisticsWindow window([&store] { return &store; });
    benchmark::DoNotOptimize(window.statistics().hands);
  }
  bench::removeHistory(path);
}
BENCHMARK(BM_OpenStatisticsWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace holdem

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
