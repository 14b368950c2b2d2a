// holdem-cli --rules as a program: the standard fields of the JSON line through a seeded hand,
// the values of --rules it refuses, and --rules classic being the game without the option.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/settings_fixture.h"

namespace holdem::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using testing_files::readFile;
using testing_files::ScratchFolder;
using testing_files::writeFile;

std::vector<std::string> linesOf(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs holdem-cli on the script in a fresh scratch folder; the settings file is left behind in
// settings when given.
ProgramRun runScript(const std::vector<std::string>& args, const std::string& script,
                     std::string* settings = nullptr) {
  ScratchFolder folder;
  writeFile(folder / "script", script);
  std::vector<std::string> all = {"--settings", folder / "holdem.ini", "--script",
                                  folder / "script"};
  all.insert(all.end(), args.begin(), args.end());
  ProgramRun run = runProgram(HOLDEM_CLI_PROGRAM, all);
  if (settings) *settings = readFile(folder / "holdem.ini");
  return run;
}

// One line of the seeded hand: some classic fields, and the standard fields that end the line,
// written out in the order README.md lists them.
struct Line {
  const char* cmd;
  const char* pot;
  const char* cash;
  const char* status;
  const char* result;
  const char* caption;  // the Check/Call button's
  const char* standard;
};

// Seed 7, default settings (1200 each, small bet 2, big bet 4). The first hand's button is
// Pinhead (5), so Expert posts 1 and Robot 2 and the user acts first.
//
// Worked out by hand from the rules: the start line whole; the user's own chips and the amounts
// to call; every pot (the sum of handBet); the flop opening with nothing bet ("Check", "Bet");
// the showdown (board 8s Qs 5s Kh Ts: Master's 9s9h makes the flush Q T 9 8 5, Champ's 2s the
// flush Q T 8 5 2, Freak pairs his king: Master takes all 81); the next hand's button on Expert,
// Robot's small blind and the user's big blind with the option to check or raise.
// Pinned from the seeded run, as the opponents' choices come from the generator: who calls,
// raises or folds (Master's re-raise to 6 before the flop, the river capped at 16 among Freak,
// Master and Champ after checks on the flop and the turn, and the second hand's callers).
constexpr Line kSeededHand[] = {
    {"start", "3", "[1200,1200,1200,1200,1200,1200,1199,1198]",
     R"(["","","","","","","small blind","big blind"])", "", "Call 2",
     R"(,"rules":"standard","button":5,"toAct":0,"currentBet":2,"bets":1,)"
     R"("roundBet":[0,0,0,0,0,0,1,2],"handBet":[0,0,0,0,0,0,1,2],"inHand":[1,1,1,1,1,1,1,1],)"
     R"("won":[0,0,0,0,0,0,0,0],"pots":0,"callCaption":"Call 2","raiseCaption":"Raise"})"},
    // The user raises to 4; Master re-raises to 6 and the user owes 2 more.
    {"raise", "27", "[1196,1196,1196,1194,1194,1200,1199,1198]",
     R"(["Raises","Calls","Calls","Raises","Calls","Folds","Folds","Folds"])", "", "Call 2",
     R"(,"rules":"standard","button":5,"toAct":0,"currentBet":6,"bets":3,)"
     R"("roundBet":[4,4,4,6,6,0,1,2],"handBet":[4,4,4,6,6,0,1,2],"inHand":[1,1,1,1,1,0,0,0],)"
     R"("won":[0,0,0,0,0,0,0,0],"pots":0,"callCaption":"Call 2","raiseCaption":"Raise"})"},
    // The user calls the 2; Freak and Geek call too, the flop is dealt and checked to the user.
    {"check", "33", "[1194,1194,1194,1194,1194,1200,1199,1198]",
     R"(["","","","","","Folds","Folds","Folds"])", "", "Check",
     R"(,"rules":"standard","button":5,"toAct":0,"currentBet":0,"bets":0,)"
     R"("roundBet":[0,0,0,0,0,0,0,0],"handBet":[6,6,6,6,6,0,1,2],"inHand":[1,1,1,1,1,0,0,0],)"
     R"("won":[0,0,0,0,0,0,0,0],"pots":0,"callCaption":"Check","raiseCaption":"Bet"})"},
    // The user folds; the hand is played out to the showdown without the user.
    {"fold", "81", "[1194,1178,1194,1259,1178,1200,1199,1198]",
     R"(["you fold","One pair Kings","Folds","Flush Queen High","Flush Queen High","Folds",)"
     R"("Folds","Folds"])",
     "Master wins", "Check",
     R"(,"rules":"standard","button":5,"toAct":-1,"currentBet":16,"bets":4,)"
     R"("roundBet":[0,16,0,16,16,0,0,0],"handBet":[6,22,6,22,22,0,1,2],"inHand":[0,1,0,1,1,0,0,0],)"
     R"("won":[0,0,0,81,0,0,0,0],"pots":1,"callCaption":"Check","raiseCaption":"Raise"})"},
    // The next hand: the button moves on to Expert; nobody raised, so the big blind's option.
    {"deal", "11", "[1192,1176,1194,1257,1176,1200,1197,1197]",
     R"(["big blind","Calls","Folds","Calls","Calls","Folds","Calls","Folds"])", "", "Check",
     R"(,"rules":"standard","button":6,"toAct":0,"currentBet":2,"bets":1,)"
     R"("roundBet":[2,2,0,2,2,0,2,1],"handBet":[2,2,0,2,2,0,2,1],"inHand":[1,1,0,1,1,0,1,0],)"
     R"("won":[0,0,0,0,0,0,0,0],"pots":0,"callCaption":"Check","raiseCaption":"Raise"})"},
};

TEST(DriverStandardRules, ASeededHandShowsTheStandardFieldsAfterEachCommand) {
  const ProgramRun run =
      runScript({"--seed", "7", "--rules", "standard"}, "raise\ncheck\nfold\ndeal\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), std::size(kSeededHand)) << run.out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& want = kSeededHand[i];
    const std::string& line = lines[i];
    SCOPED_TRACE(want.cmd);
    EXPECT_THAT(line, HasSubstr(std::string("{\"cmd\":\"") + want.cmd + "\",\"stage\":"));
    EXPECT_THAT(line, HasSubstr(std::string(",\"pot\":") + want.pot + ","));
    EXPECT_THAT(line, HasSubstr(std::string(",\"cash\":") + want.cash + ","));
    EXPECT_THAT(line, HasSubstr(std::string(",\"status\":") + want.status + ","));
    EXPECT_THAT(line, HasSubstr(std::string(",\"result\":\"") + want.result + "\","));
    EXPECT_THAT(line, HasSubstr(",\"messages\":[],"));
    // The classic caption field carries the standard caption too.
    EXPECT_THAT(line, HasSubstr(std::string(",\"stayCaption\":\"") + want.caption + "\","));
    EXPECT_THAT(line, HasSubstr(std::string(",\"callCaption\":\"") + want.caption + "\","));
    EXPECT_THAT(line, EndsWith(want.standard));
  }
}

TEST(DriverStandardRules, ARulesValueOtherThanClassicOrStandardIsABadArgument) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  const Case kCases[] = {
      {"an unknown rule set", {"--rules", "bogus"}},
      {"a rule set in capitals", {"--rules", "Standard"}},
      {"an empty rule set", {"--rules", ""}},
      {"no value after --rules", {"--rules"}},
      {"an unknown rule set with a simulation", {"--simulate", "5", "--rules", "bogus"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = runProgram(HOLDEM_CLI_PROGRAM, c.args);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "") << "nothing is played";
    EXPECT_THAT(run.err, HasSubstr("usage: holdem-cli"));
    EXPECT_THAT(run.err, HasSubstr("[--rules classic|standard]"));
  }
}

// Every command of the driver, so that each handler runs under --rules classic.
constexpr const char* kEveryCommand =
    "check\nraise\nraise\nfold\ndeal\nraise\ncheck\ncheck\ncheck\ncheck\ndeal\nlevel 3\n"
    "limit 4\nbackground 2\ncardback 1\nuntil 900\nmoney 500\nenter\nnewgame no\nnewgame yes\n"
    "check\nfold\ndeal\ncheck\ncheck\ncheck\ncheck\n";

TEST(DriverStandardRules, RulesClassicPrintsAndWritesExactlyWhatNoRulesDoes) {
  for (const char* seed : {"1", "7", "20261222"}) {
    SCOPED_TRACE(seed);
    std::string withoutIni, classicIni;
    const ProgramRun without = runScript({"--seed", seed}, kEveryCommand, &withoutIni);
    const ProgramRun classic =
        runScript({"--seed", seed, "--rules", "classic"}, kEveryCommand, &classicIni);
    ASSERT_EQ(without.exitCode, 0) << without.err;
    EXPECT_EQ(classic.exitCode, 0) << classic.err;
    EXPECT_EQ(classic.out, without.out);
    EXPECT_EQ(classic.err, without.err);
    EXPECT_EQ(classicIni, withoutIni);
    EXPECT_THAT(without.out, ::testing::Not(HasSubstr("\"rules\":")));
  }
  // The simulation's summary, but for the speed it measures.
  EXPECT_EQ(simulationSummary(HOLDEM_CLI_PROGRAM,
                              {"--seed", "3", "--simulate", "300", "--rules", "classic"}),
            simulationSummary(HOLDEM_CLI_PROGRAM, {"--seed", "3", "--simulate", "300"}));
}

}  // namespace
}  // namespace holdem::testing
