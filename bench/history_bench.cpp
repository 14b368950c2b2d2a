// The hand history's costs: simulated hands with and without the recorder (in memory), the same
// recorded to a file, and the History window's first page of a file of 100,000 hands.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cli/session.h"
#include "cli/simulate.h"
#include "history/history_store.h"
#include "history/recorder.h"
#include "settings/memory_settings.h"

namespace {

using namespace holdem;
constexpr std::int64_t kDeals = 2000;

struct CountingSink : history::HandSink {
  void matchStarted(const history::MatchStart&) override { ++matches; }
  void handFinished(const history::HandRecord& h) override { actions += h.actions.size(); }
  std::int64_t matches = 0;
  std::size_t actions = 0;
};

void simulateHands(benchmark::State& state, bool record) {
  for (auto _ : state) {
    MemorySettings settings;
    cli::Session session(settings, 7);
    CountingSink sink;
    history::HandRecorder recorder(sink);
    if (record) {
      session.events.add(recorder);
    }
    cli::startSession(session);
    benchmark::DoNotOptimize(cli::simulate(session, kDeals, cli::Policy::Random, 7).deals);
    benchmark::DoNotOptimize(sink.actions);
  }
  state.SetItemsProcessed(state.iterations() * kDeals);
}
void BM_SimulatedHands(benchmark::State& state) { simulateHands(state, false); }
void BM_SimulatedHandsRecordedInMemory(benchmark::State& state) { simulateHands(state, true); }
BENCHMARK(BM_SimulatedHands)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulatedHandsRecordedInMemory)->Unit(benchmark::kMillisecond);

std::string tempFile(const char* name) {
  return (std::filesystem::temp_directory_path() /
          (std::string(name) + "-" + std::to_string(::getpid()) + ".sqlite3"))
      .string();
}

void removeFile(const std::string& path) {
  for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(path + end);
}

void BM_SimulatedHandsRecordedToFile(benchmark::State& state) {
  const std::string path = tempFile("holdem-bench-record");
  for (auto _ : state) {
    removeFile(path);
    MemorySettings settings;
    cli::Session session(settings, 7);
    history::HistoryStore store(path, nullptr);
    history::HandRecorder recorder(store);
    session.events.add(recorder);
    cli::startSession(session);
    benchmark::DoNotOptimize(cli::simulate(session, kDeals, cli::Policy::Random, 7).deals);
    recorder.finish();
  }
  removeFile(path);
  state.SetItemsProcessed(state.iterations() * kDeals);
}
BENCHMARK(BM_SimulatedHandsRecordedToFile)->Unit(benchmark::kMillisecond);

// A file of 100,000 hands, made once from recorded play repeated.
void BM_FirstPageOf100000Hands(benchmark::State& state) {
  const std::string path = tempFile("holdem-bench-page");
  removeFile(path);
  {
    history::HistoryStore store(path, nullptr);
    history::HandRecord h;
    h.end = history::HandEnd::Showdown;
    h.actions.resize(30);
    for (int i = 0; i < 100000; ++i) store.handFinished(h);
  }
  history::HistoryStore store(path, nullptr, history::HistoryStore::Access::Read);
  for (auto _ : state) benchmark::DoNotOptimize(store.page(std::nullopt, 200).size());
  removeFile(path);
}
BENCHMARK(BM_FirstPageOf100000Hands)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
