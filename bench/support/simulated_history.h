#pragma once
// A history file of simulated hands for the statistics' benchmarks: the driver's simulator
// playing with the recorder listening, written once into a temporary file.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/session.h"
#include "cli/simulate.h"
#include "history/history_store.h"
#include "history/recorder.h"
#include "settings/memory_settings.h"

namespace holdem::bench {

constexpr std::int64_t kBenchDeals = 100000;

inline std::string simulatedHistory(std::int64_t deals = kBenchDeals) {
  const std::string path = "/tmp/holdem_bench_history_" + std::to_string(::getpid()) + ".sqlite3";
  std::remove(path.c_str());
  MemorySettings settings;
  cli::Session session(settings, 7u);
  history::HistoryStore store(path, nullptr);
  history::HandRecorder recorder(store);
  session.events.add(recorder);
  cli::startSession(session);
  cli::simulate(session, deals, cli::Policy::Random, 7u);
  recorder.finish();
  return path;
}

inline void removeHistory(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

}  // namespace holdem::bench
