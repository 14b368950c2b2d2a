// holdem-cli: plays the game without a window, from a script or standard input, printing one JSON
// line per command; or simulates many deals with a scripted user.
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/session.h"
#include "cli/simulate.h"
#include "cli/standard_simulate.h"
#include "history/history_export.h"
#include "history/history_store.h"
#include "history/recorder.h"
#include "odds/equity.h"
#include "settings/ini_settings.h"
#include "settings/memory_settings.h"
#include "stats/history_statistics.h"
#include "stats/stats_json.h"

namespace {

constexpr int kFailureExit = 1;
constexpr int kUsageExit = 2;

using holdem::cli::Options;
// Prints one output line; false, with the reason on standard error, when it cannot be written
// (a full disk, a closed terminal): the run then ends with a failure.
bool printLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  std::fprintf(stderr, "holdem-cli: cannot write the output: %s\n", std::strerror(errno));
  return false;
}

// The hand history of a run with --history: the file, and the recorder listening to the session.
// Its faults go to standard error once; the output lines stay as they are without it.
struct Recording {
  Recording(const std::string& path, holdem::cli::Session& session)
      : store(path,
              [](const std::string& message) {
                std::fprintf(stderr, "holdem-cli: %s\n", message.c_str());
              }),
        recorder(store) {
    session.desktop.listeners.push_back(&recorder);
    session.afterCommand = [this](const holdem::TableState& ts) { recorder.observe(ts); };
  }
  ~Recording() { recorder.finish(); }
  holdem::history::HistoryStore store;
  holdem::history::HandRecorder recorder;
};

std::unique_ptr<Recording> startRecording(const Options& o, holdem::cli::Session& session) {
  if (o.historyPath.empty()) return nullptr;
  return std::make_unique<Recording>(o.historyPath, session);
}

int exportHistory(const Options& o) {
  bool opened = true;
  holdem::history::HistoryStore store(
      o.exportPath,
      [&opened](const std::string& message) {
        std::fprintf(stderr, "holdem-cli: %s\n", message.c_str());
        opened = false;
      },
      holdem::history::HistoryStore::Access::Read);
  if (!opened || !store.isOpen()) return kFailureExit;
  holdem::history::HandExporter exporter(std::cout, *o.exportFormat);
  const bool whole = store.forEachFinishedHand(
      [&exporter](const holdem::history::HandRecord& hand) { exporter.add(hand); });
  if (!exporter.finish()) {
    std::fprintf(stderr, "holdem-cli: cannot write the output: %s\n", std::strerror(errno));
    return kFailureExit;
  }
  if (!whole) {
    std::fprintf(stderr, "holdem-cli: cannot read every hand of %s\n", o.exportPath.c_str());
    return kFailureExit;
  }
  return 0;
}

int printStatistics(const Options& o) {
  bool opened = true;
  holdem::history::HistoryStore store(
      o.statsPath,
      [&opened](const std::string& message) {
        std::fprintf(stderr, "holdem-cli: %s\n", message.c_str());
        opened = false;
      },
      holdem::history::HistoryStore::Access::Read);
  if (!opened || !store.isOpen()) return kFailureExit;
  holdem::stats::Statistics stats;
  if (!holdem::stats::addHistory(stats, store)) {
    std::fprintf(stderr, "holdem-cli: cannot read every hand of %s\n", o.statsPath.c_str());
    return kFailureExit;
  }
  return printLine(holdem::stats::statsJson(stats)) ? 0 : kFailureExit;
}

int simulateMatch(const Options& o) {
  // The simulation keeps its settings in memory: it writes the background at every deal.
  holdem::MemorySettings store;
  holdem::cli::Session session(store, o.seed.value_or(1));
  session.standardRules = o.standardRules;
  const auto recording = startRecording(o, session);
  if (!holdem::cli::startSession(session)) return kFailureExit;
  const auto summary =
      o.standardRules
          ? holdem::cli::simulateStandard(session, *o.simulateDeals, o.policy, o.seed.value_or(1))
          : holdem::cli::simulate(session, *o.simulateDeals, o.policy, o.seed.value_or(1));
  if (!printLine(holdem::cli::summaryLine(summary))) return kFailureExit;
  return summary.violation.empty() ? 0 : kFailureExit;
}

bool isFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int run(int argc, char** argv) {
  const holdem::cli::CommandLine commandLine = holdem::cli::parseCommandLine(argc, argv);
  switch (commandLine.action) {
    case holdem::cli::CommandLine::Action::Help:
      std::fputs(holdem::cli::helpText().c_str(), stdout);
      return 0;
    case holdem::cli::CommandLine::Action::Version:
      std::printf("holdem-cli %s\n", HOLDEM_VERSION);
      return 0;
    case holdem::cli::CommandLine::Action::Refuse:
      std::fprintf(stderr, "%s\n%s\n", commandLine.error.c_str(), holdem::cli::usageLine().c_str());
      return kUsageExit;
    case holdem::cli::CommandLine::Action::Run:
      break;
  }
  const Options* options = &commandLine.options;
  if (options->odds) {
    printLine(holdem::odds::equityJson(holdem::odds::computeEquity(*options->odds)));
    return 0;
  }
  if (options->exportFormat) return exportHistory(*options);
  if (!options->statsPath.empty()) return printStatistics(*options);
  if (options->simulateDeals) return simulateMatch(*options);

  std::ifstream scriptFile;
  if (!options->scriptPath.empty()) {
    // A folder opens, but every read of it fails as if it were empty.
    if (!isFolder(options->scriptPath)) scriptFile.open(options->scriptPath);
    if (!scriptFile.is_open()) {
      std::fprintf(stderr, "--script: cannot read %s\n%s\n", options->scriptPath.c_str(),
                   holdem::cli::usageLine().c_str());
      return kUsageExit;
    }
  }
  std::istream& script = options->scriptPath.empty() ? std::cin : scriptFile;
  // A failed read (or a line too long for memory) raises, rather than ending the script quietly.
  script.exceptions(std::ios::badbit);

  holdem::IniSettings store(options->settingsPath.empty() ? holdem::defaultSettingsPath()
                                                          : options->settingsPath);
  holdem::cli::Session session(store, options->seed);
  session.standardRules = options->standardRules;
  const auto recording = startRecording(*options, session);
  const bool started = holdem::cli::startSession(session);
  if (!printLine(holdem::cli::stateLine(session, "start"))) return kFailureExit;
  if (!started) return 0;  // the settings could not be written: the program ends

  std::string line;
  try {
    while (std::getline(script, line))
      if (const auto out = holdem::cli::runLine(session, line))
        if (!printLine(*out)) return kFailureExit;
  } catch (const std::ios_base::failure& error) {
    std::fprintf(stderr, "holdem-cli: cannot read the script: %s\n", error.what());
    return kFailureExit;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit must fail a settings write like any other fault, not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("holdem-cli: out of memory\n", stderr);
    return kFailureExit;
  }
}
