#pragma once
// holdem-cli's command line: the options of a run, or why they are refused, in one line
// "--OPTION: REASON" that names the option at fault.
#include <cstdint>
#include <optional>
#include <string>

#include "cli/odds_arguments.h"
#include "cli/simulate.h"
#include "history/history_export.h"
#include "table/rule_set.h"

namespace holdem::cli {

struct Options {
  std::optional<std::uint32_t> seed;
  std::string settingsPath;
  std::string scriptPath;
  std::optional<std::int64_t> simulateDeals;
  Policy policy = Policy::Random;
  RuleSet rules = RuleSet::Classic;
  Opponents opponents = Opponents::Classic;  // --opponents with a name: the standard seats
  std::optional<EquityRun> equity;           // --odds or --equity: a question for the engine
  std::string historyPath;                   // record into this file; empty: record nothing
  std::string exportPath;
  std::optional<history::ExportFormat> exportFormat;
  std::string statsPath;  // print the statistics of this history file
  bool seatView = false;  // --seat-view: the lines show only what the user's seat can see
};

struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  Options options;
  std::string error;  // for Refuse: "--odds: Ah is given twice"
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The one-line usage, and the --help text: the usage, the options and the script's commands.
std::string usageLine();
std::string helpText();

}  // namespace holdem::cli
