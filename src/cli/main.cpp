// holdem-cli: plays the game without a window, from a script or standard input, printing one JSON
// line per command; or simulates many deals with a scripted user.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/session.h"
#include "cli/simulate.h"
#include "odds/equity.h"
#include "settings/ini_settings.h"
#include "settings/integer_reader.h"
#include "settings/memory_settings.h"

namespace {

constexpr int kUsageExit = 2;
constexpr const char* kUsage =
    "usage: holdem-cli [--seed N] [--settings PATH] [--script PATH] "
    "[--simulate N [--policy random|passive|aggressive]] "
    "[--odds HOLE [--board CARDS] --opponents K [--samples N]]";

struct Options {
  std::optional<std::uint32_t> seed;
  std::string settingsPath;
  std::string scriptPath;
  std::optional<std::int64_t> simulateDeals;
  holdem::cli::Policy policy = holdem::cli::Policy::Random;
  std::optional<std::string> oddsHole, oddsBoard;  // --odds and its options, checked at the end
  std::optional<std::int32_t> oddsOpponents, oddsSamples;
  std::optional<holdem::odds::EquityRequest> odds;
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
    } else if (arg == "--settings") {
      o.settingsPath = value;
    } else if (arg == "--script") {
      o.scriptPath = value;
    } else if (arg == "--simulate") {
      const auto n = holdem::parseInteger(value);
      if (!n || *n < 1) return std::nullopt;
      o.simulateDeals = *n;
    } else if (arg == "--policy") {
      if (value == "random") o.policy = holdem::cli::Policy::Random;
      else if (value == "passive") o.policy = holdem::cli::Policy::Passive;
      else if (value == "aggressive") o.policy = holdem::cli::Policy::Aggressive;
      else return std::nullopt;
    } else if (arg == "--odds") {
      o.oddsHole = value;
    } else if (arg == "--board") {
      o.oddsBoard = value;
    } else if (arg == "--opponents" || arg == "--samples") {
      const auto n = holdem::parseInteger(value);
      if (!n) return std::nullopt;
      (arg == "--opponents" ? o.oddsOpponents : o.oddsSamples) = *n;
    } else {
      return std::nullopt;
    }
  }
  if (o.oddsHole) {
    if (!(o.odds = oddsRequest(o))) return std::nullopt;
  } else if (o.oddsBoard || o.oddsOpponents || o.oddsSamples) {
    return std::nullopt;
  }
  return o;
}

void printLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

int simulateMatch(const Options& o) {
  // The simulation keeps its settings in memory: it writes the background at every deal.
  holdem::MemorySettings store;
  holdem::cli::Session session(store, o.seed.value_or(1));
  if (!holdem::cli::startSession(session)) return 1;
  const auto summary = holdem::cli::simulate(session, *o.simulateDeals, o.policy, o.seed.value_or(1));
  printLine(holdem::cli::summaryLine(summary));
  return summary.violation.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parseArguments(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s\n", kUsage);
    return kUsageExit;
  }
  if (options->odds) {
    printLine(holdem::odds::equityJson(holdem::odds::computeEquity(*options->odds)));
    return 0;
  }
  if (options->simulateDeals) return simulateMatch(*options);

  std::ifstream scriptFile;
  if (!options->scriptPath.empty()) {
    scriptFile.open(options->scriptPath);
    if (!scriptFile) {
      std::fprintf(stderr, "holdem-cli: cannot read %s; %s\n", options->scriptPath.c_str(), kUsage);
      return kUsageExit;
    }
  }
  std::istream& script = options->scriptPath.empty() ? std::cin : scriptFile;

  holdem::IniSettings store(options->settingsPath.empty() ? holdem::defaultSettingsPath()
                                                          : options->settingsPath);
  holdem::cli::Session session(store, options->seed);
  const bool started = holdem::cli::startSession(session);
  printLine(holdem::cli::stateLine(session, "start"));
  if (!started) return 0;  // the settings could not be written: the program ends

  std::string line;
  while (std::getline(script, line))
    if (const auto out = holdem::cli::runLine(session, line)) printLine(*out);
  return 0;
}
