#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cli/odds_arguments.h"
#include "settings/integer_reader.h"
#include "table/rule_set.h"

namespace holdem::cli {
namespace {

// The options that take a value in the next argument; --help and --version take none.
constexpr std::array<std::string_view, 14> kValueOptions{
    "--seed",  "--settings",  "--script",  "--rules",   "--simulate", "--policy", "--odds",
    "--board", "--opponents", "--samples", "--history", "--export",   "--format", "--stats"};

struct PolicyName {
  std::string_view name;
  Policy policy;
};
constexpr std::array<PolicyName, 5> kPolicies{{
    {"random", Policy::Random},
    {"passive", Policy::Passive},
    {"aggressive", Policy::Aggressive},
    {"solid", Policy::Solid},
    {"top20", Policy::TopTwenty},
}};

struct OpponentsName {
  std::string_view name;
  Opponents opponents;
};
constexpr std::array<OpponentsName, 3> kOpponents{{
    {"classic", Opponents::Classic},
    {"strong", Opponents::Strong},
    {"mixed", Opponents::Mixed},
}};

CommandLine refuse(std::string_view option, std::string_view reason) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.error.append(option).append(": ").append(reason);
  return line;
}

// "random, passive or aggressive": the policies as a refusal lists them.
std::string policyNames() {
  std::string out;
  for (std::size_t i = 0; i < kPolicies.size(); ++i) {
    if (i > 0) out += i + 1 == kPolicies.size() ? " or " : ", ";
    out += kPolicies[i].name;
  }
  return out;
}

std::string quoted(std::string_view value) {
  std::string out = "'";
  out.append(value).append("'");
  return out;
}

// What is wrong with one option's value, or nothing; the value is kept in `o` or `odds`.
std::optional<std::string> takeValue(std::string_view option, std::string_view value, Options& o,
                                     OddsArguments& odds) {
  const auto number = [value] { return parseInteger(value); };
  const std::string notANumber = quoted(value) + " is not a whole number";
  if (option == "--seed") {
    const auto n = number();
    if (!n) return notANumber;
    o.seed = static_cast<std::uint32_t>(*n);
  } else if (option == "--simulate") {
    const auto n = number();
    if (!n) return notANumber;
    if (*n < 1) return std::to_string(*n) + " is not 1 or more";
    o.simulateDeals = *n;
  } else if (const auto named = std::find_if(kOpponents.begin(), kOpponents.end(),
                                             [&](const OpponentsName& n) {
                                               return option == "--opponents" && n.name == value;
                                             });
             named != kOpponents.end()) {
    // A name chooses the standard rule set's opponents; a number is the odds' opponent count.
    o.opponents = named->opponents;
  } else if (option == "--opponents" || option == "--samples") {
    const auto n = number();
    if (!n) return notANumber;
    (option == "--opponents" ? odds.opponents : odds.samples) = *n;
  } else if (option == "--policy") {
    const auto row = std::find_if(kPolicies.begin(), kPolicies.end(),
                                  [&](const PolicyName& p) { return p.name == value; });
    if (row == kPolicies.end()) return quoted(value) + " is not " + policyNames();
    o.policy = row->policy;
  } else if (option == "--rules") {
    const auto rules = ruleSetOfName(value);
    if (!rules) return quoted(value) + " is not " + ruleSetNameList();
    o.rules = *rules;
  } else if (option == "--format") {
    if (!(o.exportFormat = history::exportFormatOfName(value)))
      return quoted(value) + " is not " + history::exportFormatNames(" or ");
  } else if (option == "--odds") {
    odds.hole = value;
  } else if (option == "--board") {
    odds.board = value;
  } else {
    // The paths. An empty one would quietly mean the default.
    if (value.empty()) return "the path is empty";
    if (option == "--settings") o.settingsPath = value;
    if (option == "--script") o.scriptPath = value;
    if (option == "--history") o.historyPath = value;
    if (option == "--export") o.exportPath = value;
    if (option == "--stats") o.statsPath = value;
  }
  return std::nullopt;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  Options& o = line.options;
  OddsArguments odds;
  bool oddsGiven = false;
  bool help = false;
  bool version = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help") {
      help = true;
      continue;
    }
    if (option == "--version") {
      version = true;
      continue;
    }
    if (std::find(kValueOptions.begin(), kValueOptions.end(), option) == kValueOptions.end())
      return refuse(option, "unknown option");
    if (i + 1 >= argc) return refuse(option, "the value is missing");
    oddsGiven = oddsGiven || option == "--odds";
    if (const auto reason = takeValue(option, argv[++i], o, odds)) return refuse(option, *reason);
  }

  if (!o.exportPath.empty() && !o.exportFormat)
    return refuse("--export", "--format " + history::exportFormatNames("|") + " is missing");
  if (o.exportPath.empty() && o.exportFormat) return refuse("--format", "only with --export");
  if (o.opponents != Opponents::Classic && o.rules != RuleSet::Standard)
    return refuse("--opponents", "strong and mixed opponents play --rules standard only");
  if (oddsGiven) {
    OddsRequestOrError made = oddsRequest(odds);
    if (!made.request) {
      CommandLine refused;
      refused.action = CommandLine::Action::Refuse;
      refused.error = made.error;
      return refused;
    }
    // With a seed the run is reproducible: no time limit, so that the samples drawn do not
    // depend on the machine.
    if (o.seed) {
      made.request->seed = *o.seed;
      made.request->timeLimit = {};
    }
    o.odds = made.request;
  } else if (odds.board) {
    return refuse("--board", "only with --odds");
  } else if (odds.opponents) {
    return refuse("--opponents", "only with --odds");
  } else if (odds.samples) {
    return refuse("--samples", "only with --odds");
  }
  if (help)
    line.action = CommandLine::Action::Help;
  else if (version)
    line.action = CommandLine::Action::Version;
  return line;
}

std::string usageLine() {
  return "usage: holdem-cli [--seed N] [--settings PATH] [--script PATH] "
         "[--rules classic|standard] [--opponents classic|strong|mixed] "
         "[--simulate N [--policy random|passive|aggressive|solid|top20]] "
         "[--odds HOLE [--board CARDS] --opponents K [--samples N]] [--history PATH] "
         "[--export PATH --format " +
         history::exportFormatNames("|") + "] [--stats PATH] [--help] [--version]";
}

std::string helpText() {
  return usageLine() +
         "\n"
         "Plays the game without a window: one command per line from --script PATH or standard\n"
         "input, one JSON line of the table after each.\n"
         "\n"
         "  --seed N           the clock reads N at every seeding\n"
         "  --settings PATH    the settings file instead of the per-user holdem.ini\n"
         "  --script PATH      the commands, instead of standard input\n"
         "  --rules classic|standard  the rule set (classic without it)\n"
         "  --opponents classic|strong|mixed  who plays the seven opponents under --rules "
         "standard:\n"
         "                     the classic game's opponents (the default); opponents that decide\n"
         "                     from what their seat can see (ranges weighted by every action,\n"
         "                     equity against them, pot odds, position, balanced bluffs); or\n"
         "                     Freak, Master, Pinhead and Robot strong and the others classic\n"
         "  --simulate N       play N deals with a scripted user and print a summary with every\n"
         "                     seat's big bets per 100 hands and its 95% interval (bbPer100,\n"
         "                     bbPer100Ci)\n"
         "  --policy P         how the scripted user plays: random (clicks at random and changes\n"
         "                     the options now and then; the default), passive (always checks\n"
         "                     or calls), aggressive (always bets or raises when it may, else\n"
         "                     calls), solid (tight and aggressive from a fixed chart: opens\n"
         "                     about 14% of hands, after the flop bets top pair or better, calls\n"
         "                     with a smaller pair or a draw), top20 (raises the strongest 20%\n"
         "                     of starting hands, folds the rest, then raises at every turn)\n"
         "  --odds HOLE --opponents K [--board CARDS] [--samples N]\n"
         "                     your chances with HOLE (AhKd) against K unknown hands, 1 to 7\n"
         "  --history PATH     record every hand played into the hand history PATH\n"
         "  --export PATH --format " +
         history::exportFormatNames("|") +
         "  print the finished hands of PATH\n"
         "  --stats PATH       print every seat's statistics of the hand history PATH\n"
         "  --equity P1 P2 ... each player's chances: a hand (AhKh), a range (QQ+, AKs, ATo+,\n"
         "                     15%) or random; --board, --dead, --error, --samples, --seed,\n"
         "                     --threads as README.md says\n"
         "  --help, --version  print this text, or the version, and quit\n"
         "\n"
         "Commands of the script (one a line; blank lines and lines starting with # are skipped;\n"
         "a command for a disabled control, or an unknown one, prints \"ignored\":true):\n"
         "  deal               click Deal\n"
         "  check              click Check/Call\n"
         "  raise              click Raise\n"
         "  fold               click Fold\n"
         "  newgame yes|no     New game, answering the \"Are you sure?\" box\n"
         "  money TEXT         type TEXT into the initial cash box\n"
         "  until TEXT         type TEXT into the play-until box\n"
         "  enter / unenter    click Enter beside the initial cash / beside play-until\n"
         "  level N            choose AI level N (0-3)\n"
         "  up / down          click the betting limit's up / down arrow\n"
         "  background N       choose background N (0-3)\n"
         "  cardback N         choose card back N (0-1)\n";
}

}  // namespace holdem::cli
