// holdem-cli: plays the game without a window, from a script or standard input, printing one JSON
// line per command; or simulates many deals with a scripted user.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/equity_command.h"
#include "cli/script_input.h"
#include "cli/session.h"
#include "cli/simulate.h"
#include "cli/stop_signals.h"
#include "history/history_export.h"
#include "history/history_store.h"
#include "history/recorder.h"
#include "settings/ini_settings.h"
#include "settings/memory_settings.h"
#include "standard/standard_table.h"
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
// Each hand is stored when it ends, as the window stores it. Its faults go to standard error
// once, and the output lines stay as they are without it; a simulation then ends with a failure.
struct Recording {
  Recording(const std::string& path, holdem::cli::Session& session)
      : store(path,
              [](const std::string& message) {
                std::fprintf(stderr, "holdem-cli: %s\n", message.c_str());
              }),
        recorder(store) {
    session.events.add(recorder);
  }
  ~Recording() { recorder.finish(); }
  void afterCommand() { store.flush(); }
  bool kept() const { return store.isOpen() && !store.hasWriteFault(); }
  holdem::history::HistoryStore store;
  holdem::history::HandRecorder recorder;
};

// How a run notices a stop signal: a script before it reads its next line (the command in
// progress prints its line first), a simulation after any action.
enum class StopCheck { BeforeNextLine, AfterEachAction };

// Starts recording when the run has a history: after every command the recorder sees the state.
std::unique_ptr<Recording> startRecording(const Options& o, holdem::cli::Session& session,
                                          StopCheck stopCheck) {
  auto recording =
      o.historyPath.empty() ? nullptr : std::make_unique<Recording>(o.historyPath, session);
  const bool afterEachAction = stopCheck == StopCheck::AfterEachAction;
  session.afterCommand = [at = recording.get(), afterEachAction](const holdem::TableState&) {
    if (at) at->afterCommand();
    if (afterEachAction) holdem::cli::stopIfSignalled();
  };
  return recording;
}

// Ends the recording of a run that has played to its end: a hand in progress is stored as
// abandoned. False when a history was asked for and could not be kept whole.
bool keptWhole(const std::unique_ptr<Recording>& recording) {
  if (!recording) return true;
  recording->recorder.finish();
  recording->store.flush();
  return recording->kept();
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
  holdem::cli::Session session(store, o.seed.value_or(1), o.rules, o.opponents);
  const auto recording = startRecording(o, session, StopCheck::AfterEachAction);
  // Every seat's winnings, and the strong seats' together at a mixed table.
  holdem::cli::SeatResults results(holdem::standard::strongSeatsOf(o.opponents));
  session.events.add(results);
  if (!holdem::cli::startSession(session)) return kFailureExit;
  auto summary = holdem::cli::simulate(session, *o.simulateDeals, o.policy, o.seed.value_or(1));
  std::array<holdem::cli::WinRate, holdem::kSeatCount> rates{};
  for (int seat = 0; seat < holdem::kSeatCount; ++seat) rates[seat] = results.seat(seat);
  summary.winRates = rates;
  if (o.opponents == holdem::Opponents::Mixed) summary.strongSeats = results.together();
  if (!printLine(holdem::cli::summaryLine(summary))) return kFailureExit;
  if (!summary.violation.empty()) return kFailureExit;
  return keptWhole(recording) ? 0 : kFailureExit;
}

bool isFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int run(int argc, char** argv) {
  const holdem::cli::CommandLine commandLine = holdem::cli::parseCommandLine(argc, argv);
  switch (commandLine.action) {
    case holdem::cli::CommandLine::Action::Help: {
      std::string help = holdem::cli::helpText();
      help.pop_back();  // printLine ends the line
      return printLine(help) ? 0 : kFailureExit;
    }
    case holdem::cli::CommandLine::Action::Version:
      return printLine(std::string("holdem-cli ") + HOLDEM_VERSION) ? 0 : kFailureExit;
    case holdem::cli::CommandLine::Action::Refuse:
      std::fprintf(stderr, "%s\n%s\n", commandLine.error.c_str(), holdem::cli::usageLine().c_str());
      return kUsageExit;
    case holdem::cli::CommandLine::Action::Run:
      break;
  }
  const Options* options = &commandLine.options;
  if (options->equity) {
    const holdem::cli::EquityReply reply = holdem::cli::answerEquity(*options->equity);
    if (!reply.error.empty()) {
      std::fprintf(stderr, "--equity: %s\n%s\n", reply.error.c_str(),
                   holdem::cli::usageLine().c_str());
      return kUsageExit;
    }
    return printLine(reply.json) ? 0 : kFailureExit;
  }
  if (options->exportFormat) return exportHistory(*options);
  if (!options->statsPath.empty()) return printStatistics(*options);
  // Playing, from here on: a stop signal ends the run once the command in progress is done.
  holdem::cli::catchStopSignals();
  if (options->simulateDeals) return simulateMatch(*options);

  int scriptDescriptor = STDIN_FILENO;
  if (!options->scriptPath.empty()) {
    // A folder opens, but every read of it fails.
    scriptDescriptor = isFolder(options->scriptPath)
                           ? -1
                           : ::open(options->scriptPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (scriptDescriptor < 0) {
      std::fprintf(stderr, "--script: cannot read %s\n%s\n", options->scriptPath.c_str(),
                   holdem::cli::usageLine().c_str());
      return kUsageExit;
    }
  }
  holdem::cli::ScriptInput script(scriptDescriptor);

  holdem::IniSettings store(options->settingsPath.empty() ? holdem::defaultSettingsPath()
                                                          : options->settingsPath);
  holdem::cli::Session session(store, options->seed, options->rules, options->opponents);
  session.seatView = options->seatView;
  const auto recording = startRecording(*options, session, StopCheck::BeforeNextLine);
  const bool started = holdem::cli::startSession(session);
  if (!printLine(holdem::cli::stateLine(session, "start"))) return kFailureExit;
  if (!started) return kFailureExit;  // the settings could not be written: nothing is played

  std::string line;
  for (;;) {
    switch (script.next(line)) {
      case holdem::cli::ScriptInput::Next::Line:
        if (const auto out = holdem::cli::runLine(session, line))
          if (!printLine(*out)) {
            holdem::cli::stopIfSignalled();  // a signal interrupted the write
            return kFailureExit;
          }
        continue;
      case holdem::cli::ScriptInput::Next::Stopped:
        throw holdem::cli::StopRequested{};
      case holdem::cli::ScriptInput::Next::Failed:
        std::fprintf(stderr, "holdem-cli: cannot read the script: %s\n", script.error().c_str());
        return kFailureExit;
      case holdem::cli::ScriptInput::Next::End:
        // A script run to its end exits 0, as documented; a history fault was told on stderr.
        keptWhole(recording);
        return 0;
    }
  }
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
  } catch (const holdem::cli::StopRequested&) {
    // Everything the run held is closed by now: every finished hand is in the history.
    const int signal = holdem::cli::stopSignal();
    std::fprintf(stderr, "holdem-cli: %s\n", holdem::cli::stoppedMessage(signal).c_str());
    return holdem::cli::stoppedExitStatus(signal);
  }
}
