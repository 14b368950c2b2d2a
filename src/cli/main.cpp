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
#include "settings/ini_settings.h"
#include "settings/integer_reader.h"
#include "settings/memory_settings.h"

namespace {

constexpr int kUsageExit = 2;
constexpr const char* kUsage =
    "usage: holdem-cli [--seed N] [--settings PATH] [--script PATH] "
    "[--simulate N [--policy random|passive|aggressive]] [--version]";

struct Options {
  std::optional<std::uint32_t> seed;
  std::string settingsPath;
  std::string scriptPath;
  std::optional<std::int64_t> simulateDeals;
  holdem::cli::Policy policy = holdem::cli::Policy::Random;
};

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
    } else {
      return std::nullopt;
    }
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
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("holdem-cli %s\n", HOLDEM_VERSION);
    return 0;
  }
  const auto options = parseArguments(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s\n", kUsage);
    return kUsageExit;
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
