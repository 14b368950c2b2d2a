// holdem-cli's command line: every bad argument is refused with one line naming the option and
// the reason, then the usage; --help lists the options and the script's commands.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace holdem::testing {
namespace {

using ::testing::HasSubstr;

struct Refusal {
  std::vector<std::string> args;
  std::string reason;  // the first line of standard error
};

TEST(DriverArguments, BadArgumentsSayWhyBeforeTheUsage) {
  const Refusal kRefusals[] = {
      {{"foo"}, "foo: unknown option"},
      {{"--seeds", "3"}, "--seeds: unknown option"},
      {{"--seed"}, "--seed: the value is missing"},
      {{"--seed", "x"}, "--seed: 'x' is not a whole number"},
      {{"--seed", "99999999999"}, "--seed: 99999999999 is not from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "--seed: 4294967296 is not from 0 to 4294967295"},
      {{"--seed", "-1"}, "--seed: -1 is not from 0 to 4294967295"},
      {{"--seed", "+1"}, "--seed: '+1' is not a whole number"},
      {{"--seed", ""}, "--seed: '' is not a whole number"},
      {{"--settings", ""}, "--settings: the path is empty"},
      {{"--script", ""}, "--script: the path is empty"},
      {{"--history", ""}, "--history: the path is empty"},
      {{"--stats", ""}, "--stats: the path is empty"},
      {{"--script", "/nonexistent/script.txt"}, "--script: cannot read /nonexistent/script.txt"},
      {{"--rules", "casino"}, "--rules: 'casino' is not classic or standard"},
      {{"--simulate", "0"}, "--simulate: 0 is not from 1 to 1000000000"},
      {{"--simulate", "99999999999"}, "--simulate: 99999999999 is not from 1 to 1000000000"},
      {{"--simulate", "ten"}, "--simulate: 'ten' is not a whole number"},
      {{"--simulate", "5", "--policy", "wild"},
       "--policy: 'wild' is not random, passive, aggressive, solid or top20"},
      {{"--export", "h.sqlite3"}, "--export: --format pokerstars|ohh is missing"},
      {{"--format", "ohh"}, "--format: only with --export"},
      {{"--export", "h.sqlite3", "--format", "csv"}, "--format: 'csv' is not pokerstars or ohh"},
      {{"--export", "", "--format", "ohh"}, "--export: the path is empty"},
      {{"--help", "foo"}, "foo: unknown option"},  // a refusal wins over the help
  };
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.reason);
    const ProgramRun run = runProgram(HOLDEM_CLI_PROGRAM, r.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    const std::size_t firstEnd = run.err.find('\n');
    EXPECT_EQ(run.err.substr(0, firstEnd), r.reason);
    const std::string usage = run.err.substr(firstEnd + 1);
    EXPECT_EQ(usage.rfind("usage: holdem-cli ", 0), 0u) << run.err;
    EXPECT_EQ(usage.find('\n'), usage.size() - 1) << "the usage is one line";
  }
}

// Every seed from 0 to 2^32 - 1 is the clock's reading: the top of the range plays as any other.
TEST(DriverArguments, EverySeedOfTheRangeIsTaken) {
  for (const char* seed : {"0", "2147483647", "2147483648", "4294967295"}) {
    SCOPED_TRACE(seed);
    const ProgramRun play = runProgram(HOLDEM_CLI_PROGRAM, {"--simulate", "2", "--seed", seed});
    EXPECT_EQ(play.exitCode, 0) << play.err;
    const ProgramRun odds =
        runProgram(HOLDEM_CLI_PROGRAM, {"--odds", "AhKd", "--opponents", "2", "--seed", seed});
    EXPECT_EQ(odds.exitCode, 0) << odds.err;
    EXPECT_THAT(odds.out, HasSubstr("\"method\":\"sampled\""));
  }
}

TEST(DriverArguments, HelpListsTheOptionsAndTheCommands) {
  const ProgramRun run = runProgram(HOLDEM_CLI_PROGRAM, {"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("usage: holdem-cli ", 0), 0u);
  for (const char* listed : {"--seed N",          "--settings PATH",
                             "--script PATH",     "--rules classic|standard",
                             "--simulate N",      "--odds HOLE",
                             "--history PATH",    "--export PATH",
                             "--stats PATH",      "--version",
                             "  deal ",           "  check ",
                             "  raise ",          "  fold ",
                             "  newgame yes|no ", "  money TEXT ",
                             "  until TEXT ",     "  enter / unenter ",
                             "  level N ",        "  up / down ",
                             "  background N ",   "  cardback N "})
    EXPECT_THAT(run.out, HasSubstr(listed));
}

}  // namespace
}  // namespace holdem::testing
