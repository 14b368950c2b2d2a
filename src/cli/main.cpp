// holdem-cli: plays the game without a window, from a script or standard input, printing one JSON
// line per command; or simulates many deals with a scripted user.
#include <sys/stat.h>

#include <array>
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

#include "cli/session.h"
#include "cli/simulate.h"
#include "history/history_export.h"
#include "history/history_store.h"
#include "history/recorder.h"
#include "odds/equity.h"
#include "settings/ini_settings.h"
#include "settings/integer_reader.h"
#include "settings/memory_settings.h"
#include "standard/standard_table.h"
#include "stats/history_statistics.h"
#include "stats/stats_json.h"

namespace {

constexpr int kFailureExit = 1;
constexpr int kUsageExit = 2;
constexpr const char* kUsage =
    "usage: holdem-cli [--seed N] [--settings PATH] [--script PATH] "
    "[--rules classic|standard] [--opponents classic|strong|mixed] "
    "[--simulate N [--policy random|passive|aggressive|solid|top20]] "
    "[--odds HOLE [--board CARDS] --opponents K [--samples N]] [--history PATH] "
    "[--export PATH --format pokerstars|ohh] [--stats PATH] [--version] [--help]";

// --help: the usage, then what the commands, the scripted users and the opponents are.
constexpr const char* kHelp =
    "Plays holdem without a window: one command per line from --script PATH or standard input,\n"
    "one JSON line of the table after each.\n"
    "\n"
    "Commands: deal, check, raise, fold, newgame yes, newgame no, money TEXT, until TEXT,\n"
    "  enter, unenter, level N (0-3), up, down, background N (0-3), cardback N (0-1).\n"
    "\n"
    "--simulate N [--policy P] plays N deals with a scripted user and prints a summary with\n"
    "every seat's big bets per 100 hands and its 95% interval (bbPer100, bbPer100Ci):\n"
    "  random      clicks at random and changes the options now and then (the default)\n"
    "  passive     always checks or calls\n"
    "  aggressive  always bets or raises when it may, else calls\n"
    "  solid       tight and aggressive from a fixed chart: opens about 14% of hands, after\n"
    "              the flop bets top pair or better, calls with a smaller pair or a draw\n"
    "  top20       raises the strongest 20% of starting hands, folds the rest, then raises\n"
    "              at every turn\n"
    "\n"
    "--rules standard --opponents K chooses who plays the seven opponents:\n"
    "  classic     the classic game's opponents (the default)\n"
    "  strong      opponents that decide from what their seat can see: ranges weighted by\n"
    "              every action, equity against them, pot odds, position, balanced bluffs\n"
    "  mixed       Freak, Master, Pinhead and Robot strong, the others classic; the summary\n"
    "              adds the strong seats' figure together (strongSeatsBbPer100)\n";

struct Options {
  std::optional<std::uint32_t> seed;
  std::string settingsPath;
  std::string scriptPath;
  std::optional<std::int64_t> simulateDeals;
  holdem::cli::Policy policy = holdem::cli::Policy::Random;
  holdem::RuleSet rules = holdem::RuleSet::Classic;
  std::optional<holdem::Opponents> opponents;      // --opponents with a name
  std::optional<std::string> oddsHole, oddsBoard;  // --odds and its options, checked at the end
  std::optional<std::int32_t> oddsOpponents, oddsSamples;
  std::optional<holdem::odds::EquityRequest> odds;
  std::string historyPath;  // record into this file; empty: record nothing
  std::string exportPath;
  std::optional<holdem::history::ExportFormat> exportFormat;
  std::string statsPath;  // print the statistics of this history file
};

// The --odds request, or none when its cards or numbers are not valid. With a seed the run is
// reproducible: no time limit, so the samples drawn do not depend on the machine.
std::optional<holdem::odds::EquityRequest> oddsRequest(const Options& o) {
  if (!o.oddsOpponents || o.oddsSamples.value_or(1) < 1) return std::nullopt;
  auto request =
      holdem::odds::equityRequestFromText(*o.oddsHole, o.oddsBoard.value_or(""), *o.oddsOpponents);
  if (!request) return std::nullopt;
  if (o.oddsSamples) request->maxSamples = static_cast<std::uint64_t>(*o.oddsSamples);
  if (o.seed) {
    request->seed = *o.seed;
    request->timeLimit = {};
  }
  return request;
}

std::optional<holdem::Opponents> opponentsOfName(std::string_view name) {
  using holdem::Opponents;
  if (name == "classic") return Opponents::Classic;
  if (name == "strong") return Opponents::Strong;
  if (name == "mixed") return Opponents::Mixed;
  return std::nullopt;
}

std::optional<Options> parseArguments(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    if (arg == "--seed") {
      const auto n = holdem::parseInteger(value);
      if (!n) return std::nullopt;
      o.seed = static_cast<std::uint32_t>(*n);
    } else if (arg == "--history" || arg == "--export") {
      if (value.empty()) return std::nullopt;
      (arg == "--history" ? o.historyPath : o.exportPath) = value;
    } else if (arg == "--stats") {
      if (value.empty()) return std::nullopt;
      o.statsPath = value;
    } else if (arg == "--format") {
      if (!(o.exportFormat = holdem::history::exportFormatOfName(value))) return std::nullopt;
    } else if (arg == "--settings" || arg == "--script") {
      if (value.empty()) return std::nullopt;  // an empty path would mean the default quietly
      (arg == "--settings" ? o.settingsPath : o.scriptPath) = value;
    } else if (arg == "--simulate") {
      const auto n = holdem::parseInteger(value);
      if (!n || *n < 1) return std::nullopt;
      o.simulateDeals = *n;
    } else if (arg == "--policy") {
      if (value == "random")
        o.policy = holdem::cli::Policy::Random;
      else if (value == "passive")
        o.policy = holdem::cli::Policy::Passive;
      else if (value == "aggressive")
        o.policy = holdem::cli::Policy::Aggressive;
      else if (value == "solid")
        o.policy = holdem::cli::Policy::Solid;
      else if (value == "top20")
        o.policy = holdem::cli::Policy::TopTwenty;
      else
        return std::nullopt;
    } else if (arg == "--rules") {
      if (value != "classic" && value != "standard") return std::nullopt;
      o.rules = value == "standard" ? holdem::RuleSet::Standard : holdem::RuleSet::Classic;
    } else if (arg == "--odds") {
      o.oddsHole = value;
    } else if (arg == "--board") {
      o.oddsBoard = value;
    } else if (arg == "--opponents" && (o.opponents = opponentsOfName(value))) {
      // The standard rule set's opponents; a number is the odds' opponent count.
    } else if (arg == "--opponents" || arg == "--samples") {
      const auto n = holdem::parseInteger(value);
      if (!n) return std::nullopt;
      (arg == "--opponents" ? o.oddsOpponents : o.oddsSamples) = *n;
    } else {
      return std::nullopt;
    }
  }
  if (o.exportPath.empty() != !o.exportFormat) return std::nullopt;  // --export needs --format
  // The strong opponents play the standard rules only.
  if (o.opponents.value_or(holdem::Opponents::Classic) != holdem::Opponents::Classic &&
      o.rules != holdem::RuleSet::Standard)
    return std::nullopt;
  if (o.oddsHole) {
    if (!(o.odds = oddsRequest(o))) return std::nullopt;
  } else if (o.oddsBoard || o.oddsOpponents || o.oddsSamples) {
    return std::nullopt;
  }
  return o;
}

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
  const holdem::Opponents opponents = o.opponents.value_or(holdem::Opponents::Classic);
  holdem::cli::Session session(store, o.seed.value_or(1), o.rules, opponents);
  const auto recording = startRecording(o, session);
  // Every seat's winnings, and the strong seats' together at a mixed table.
  holdem::cli::SeatResults results(holdem::standard::strongSeatsOf(opponents));
  session.desktop.listeners.push_back(&results);
  if (!holdem::cli::startSession(session)) return kFailureExit;
  auto summary = holdem::cli::simulate(session, *o.simulateDeals, o.policy, o.seed.value_or(1));
  std::array<holdem::cli::WinRate, holdem::kSeatCount> rates{};
  for (int seat = 0; seat < holdem::kSeatCount; ++seat) rates[seat] = results.seat(seat);
  summary.winRates = rates;
  if (opponents == holdem::Opponents::Mixed) summary.strongSeats = results.together();
  if (!printLine(holdem::cli::summaryLine(summary))) return kFailureExit;
  return summary.violation.empty() ? 0 : kFailureExit;
}

bool isFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int run(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::printf("%s\n\n%s", kUsage, kHelp);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("holdem-cli %s\n", HOLDEM_VERSION);
    return 0;
  }
  const auto options = parseArguments(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s\n", kUsage);
    return kUsageExit;
  }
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
      std::fprintf(stderr, "holdem-cli: cannot read %s; %s\n", options->scriptPath.c_str(), kUsage);
      return kUsageExit;
    }
  }
  std::istream& script = options->scriptPath.empty() ? std::cin : scriptFile;
  // A failed read (or a line too long for memory) raises, rather than ending the script quietly.
  script.exceptions(std::ios::badbit);

  holdem::IniSettings store(options->settingsPath.empty() ? holdem::defaultSettingsPath()
                                                          : options->settingsPath);
  holdem::cli::Session session(store, options->seed, options->rules,
                               options->opponents.value_or(holdem::Opponents::Classic));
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
