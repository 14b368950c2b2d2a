#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <variant>

#include "odds/user_odds.h"
#include "table/rule_set.h"

namespace holdem::cli {
namespace {

// The options that take a value in the next argument; --help and --version take none, and
// --equity takes the players that follow it.
constexpr std::array<std::string_view, 17> kValueOptions{
    "--seed",   "--settings", "--script",    "--rules",   "--simulate", "--policy",
    "--odds",   "--board",    "--opponents", "--samples", "--history",  "--export",
    "--format", "--stats",    "--dead",      "--error",   "--threads"};

// The whole numbers of the command line and their bounds, checked where they are read so that
// nothing downstream can wrap.
struct WholeNumber {
  std::string_view option;
  std::uint64_t least, most;
};
// clang-format off
constexpr std::array<WholeNumber, 5> kWholeNumbers{{
    // option        least                 most
    {"--seed",       0,                    4'294'967'295},
    {"--simulate",   1,                    1'000'000'000},
    {"--opponents",  odds::kMinOpponents,  odds::kMaxOpponents},
    {"--samples",    1,                    10'000'000'000},
    {"--threads",    1,                    256},
}};
// clang-format on
// The target error of --equity: below this the samples it asks for outrun any --samples bound.
constexpr double kLeastError = 0.00001;
constexpr std::string_view kLeastErrorText = "0.00001";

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

// A whole number within the option's bounds, or why not: "'x' is not a whole number",
// "-1 is not from 0 to 4294967295". A number too long for 64 bits is out of bounds too.
std::variant<std::uint64_t, std::string> wholeNumber(std::string_view option,
                                                     std::string_view value) {
  const auto row = std::find_if(kWholeNumbers.begin(), kWholeNumbers.end(),
                                [&](const WholeNumber& n) { return n.option == option; });
  const std::string_view digits = value.starts_with('-') ? value.substr(1) : value;
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return quoted(value) + " is not a whole number";
  std::uint64_t n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  const bool negative = value.starts_with('-') && n != 0;
  if (error != std::errc() || end != digits.data() + digits.size() || negative || n < row->least ||
      n > row->most)
    return std::string(value) + " is not from " + std::to_string(row->least) + " to " +
           std::to_string(row->most);
  return n;
}

// The values taken so far of the options that only count together.
struct Pending {
  OddsArguments odds;
  bool oddsGiven = false;
  bool equityGiven = false;
  std::optional<std::string> board, dead;
  std::optional<double> error;
  std::optional<std::uint64_t> samples, threads;
  EquityRun equity;
};

// What is wrong with one option's value, or nothing; the value is kept in `o` or `p`.
std::optional<std::string> takeValue(std::string_view option, std::string_view value, Options& o,
                                     Pending& p) {
  const bool isWholeNumber = std::any_of(kWholeNumbers.begin(), kWholeNumbers.end(),
                                         [&](const WholeNumber& n) { return n.option == option; });
  if (const auto named = std::find_if(
          kOpponents.begin(), kOpponents.end(),
          [&](const OpponentsName& n) { return option == "--opponents" && n.name == value; });
      named != kOpponents.end()) {
    // A name chooses the standard rule set's opponents; a number is the odds' opponent count.
    o.opponents = named->opponents;
  } else if (isWholeNumber) {
    const auto read = wholeNumber(option, value);
    if (const auto* reason = std::get_if<std::string>(&read)) return *reason;
    const std::uint64_t n = std::get<std::uint64_t>(read);
    if (option == "--seed") o.seed = static_cast<std::uint32_t>(n);
    if (option == "--simulate") o.simulateDeals = static_cast<std::int64_t>(n);
    if (option == "--opponents") p.odds.opponents = static_cast<int>(n);
    if (option == "--samples") p.samples = n;
    if (option == "--threads") p.threads = n;
  } else if (option == "--error") {
    double e = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), e);
    if (error != std::errc() || end != value.data() + value.size())
      return quoted(value) + " is not a number";
    if (!(e >= kLeastError && e < 1))
      return std::string(value) + " is not from " + std::string(kLeastErrorText) + " to below 1";
    p.error = e;
  } else if (option == "--policy") {
    const auto row = std::find_if(kPolicies.begin(), kPolicies.end(),
                                  [&](const PolicyName& n) { return n.name == value; });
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
    p.odds.hole = value;
  } else if (option == "--board" || option == "--dead") {
    (option == "--board" ? p.board : p.dead) = std::string(value);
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

// --equity's question from its players and options, or the refusal.
CommandLine equityQuestion(Pending& p, Options& o) {
  EquityRun& run = p.equity;
  run.output = EquityRun::Output::Players;
  if (p.board)
    if (const auto reason = readEquityCards(*p.board, run.query.board))
      return refuse("--board", *reason);
  if (p.dead)
    if (const auto reason = readEquityCards(*p.dead, run.query.dead))
      return refuse("--dead", *reason);
  if (p.error) run.options.targetError = *p.error;
  if (p.samples) {
    run.options.maxSamples = *p.samples;
    if (!p.error) run.options.targetError = 0;  // exactly N samples
  }
  if (o.seed) run.options.seed = *o.seed;
  if (p.threads) run.options.threads = static_cast<int>(*p.threads);
  o.equity = std::move(run);
  return {};
}

// --odds' question, or the refusal.
CommandLine oddsQuestion(const Pending& p, Options& o) {
  if (p.dead) return refuse("--dead", "only with --equity");
  if (p.error) return refuse("--error", "only with --equity");
  if (p.threads) return refuse("--threads", "only with --equity");
  OddsArguments odds = p.odds;
  odds.board = p.board;
  EquityRunOrError made = oddsRun(odds);
  if (!made.run) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.error = made.error;
    return refused;
  }
  // With a seed the run is reproducible: no time limit, so that the samples drawn do not
  // depend on the machine.
  made.run->options = odds::userOptions(o.seed);
  if (p.samples) made.run->options.maxSamples = *p.samples;
  o.equity = std::move(made.run);
  return {};
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  Options& o = line.options;
  Pending p;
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
    if (option == "--seat-view") {
      o.seatView = true;
      continue;
    }
    if (option == "--equity") {
      p.equityGiven = true;
      continue;
    }
    // After --equity, every argument that is not an option or its value is a player.
    if (p.equityGiven && !option.starts_with("--")) {
      if (const auto reason = addEquityPlayer(option, p.equity)) return refuse("--equity", *reason);
      continue;
    }
    if (std::find(kValueOptions.begin(), kValueOptions.end(), option) == kValueOptions.end())
      return refuse(option, "unknown option");
    if (i + 1 >= argc) return refuse(option, "the value is missing");
    p.oddsGiven = p.oddsGiven || option == "--odds";
    if (const auto reason = takeValue(option, argv[++i], o, p)) return refuse(option, *reason);
  }

  if (!o.exportPath.empty() && !o.exportFormat)
    return refuse("--export", "--format " + history::exportFormatNames("|") + " is missing");
  if (o.exportPath.empty() && o.exportFormat) return refuse("--format", "only with --export");
  if (o.opponents != Opponents::Classic && o.rules != RuleSet::Standard)
    return refuse("--opponents", "strong and mixed opponents play --rules standard only");
  if (p.equityGiven && p.oddsGiven) return refuse("--equity", "not with --odds");
  if (p.equityGiven && p.odds.opponents) return refuse("--opponents", "only with --odds");
  if (p.equityGiven) {
    if (CommandLine refused = equityQuestion(p, o); refused.action == CommandLine::Action::Refuse)
      return refused;
  } else if (p.oddsGiven) {
    if (CommandLine refused = oddsQuestion(p, o); refused.action == CommandLine::Action::Refuse)
      return refused;
  } else if (p.board) {
    return refuse("--board", "only with --odds or --equity");
  } else if (p.odds.opponents) {
    return refuse("--opponents", "only with --odds");
  } else if (p.samples) {
    return refuse("--samples", "only with --odds or --equity");
  } else if (p.dead || p.error || p.threads) {
    return refuse(p.dead ? "--dead" : p.error ? "--error" : "--threads", "only with --equity");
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
         "[--odds HOLE [--board CARDS] --opponents K [--samples N]] "
         "[--equity P1 P2 [P3 ... P8] [--board CARDS] [--dead CARDS] [--error E] [--samples N] "
         "[--threads T]] [--history PATH] [--seat-view] "
         "[--export PATH --format " +
         history::exportFormatNames("|") + "] [--stats PATH] [--help] [--version]";
}

std::string helpText() {
  return usageLine() +
         "\n"
         "Plays the game without a window: one command per line from --script PATH or standard\n"
         "input, one JSON line of the table after each.\n"
         "\n"
         "  --seed N           the clock reads N at every seeding (0 to 4294967295)\n"
         "  --settings PATH    the settings file instead of the per-user holdem.ini\n"
         "  --script PATH      the commands, instead of standard input\n"
         "  --rules classic|standard  the rule set (classic without it)\n"
         "  --opponents classic|strong|mixed  who plays the seven opponents under --rules "
         "standard:\n"
         "                     the classic game's opponents (the default); opponents that decide\n"
         "                     from what their seat can see (ranges weighted by every action,\n"
         "                     equity against them, pot odds, position, balanced bluffs); or\n"
         "                     Freak, Master, Pinhead and Robot strong and the others classic\n"
         "  --simulate N       play N deals (1 to 1000000000) with a scripted user and print a\n"
         "                     summary with every seat's big bets per 100 hands and its 95%\n"
         "                     interval (bbPer100, bbPer100Ci)\n"
         "  --policy P         how the scripted user plays: random (clicks at random and changes\n"
         "                     the options now and then; the default), passive (always checks\n"
         "                     or calls), aggressive (always bets or raises when it may, else\n"
         "                     calls), solid (tight and aggressive from a fixed chart: opens\n"
         "                     about 14% of hands, after the flop bets top pair or better, calls\n"
         "                     with a smaller pair or a draw), top20 (raises the strongest 20%\n"
         "                     of starting hands, folds the rest, then raises at every turn)\n"
         "  --odds HOLE --opponents K [--board CARDS] [--samples N]\n"
         "                     your chances with HOLE (AhKd) against K unknown hands, 1 to 7;\n"
         "                     at most N samples, 1 to 10000000000\n"
         "  --history PATH     record every hand played into the hand history PATH\n"
         "  --seat-view        each line shows only what your seat can see: the other seats'\n"
         "                     cards null until a showdown shows them, the board as dealt\n"
         "  --export PATH --format " +
         history::exportFormatNames("|") +
         "  print the finished hands of PATH\n"
         "  --stats PATH       print every seat's statistics of the hand history PATH\n"
         "  --equity P1 P2 ... each player's chances: a hand (AhKh), a range (QQ+, AKs, ATo+,\n"
         "                     15%) or random; --board and --dead cards, --error E from 0.00001\n"
         "                     to below 1, --samples N from 1 to 10000000000, --seed S,\n"
         "                     --threads T from 1 to 256, as README.md says\n"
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
