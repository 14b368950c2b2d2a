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
      {{"--seed", "99999999999"}, "--seed: '99999999999' is not a whole number"},
      {{"--settings", ""}, "--settings: the path is empty"},
      {{"--script", ""}, "--script: the path is empty"},
      {{"--history", ""}, "--history: the path is empty"},
      {{"--stats", ""}, "--stats: the path is empty"},
      {{"--script", "/nonexistent/script.txt"}, "--script: cannot read /nonexistent/script.txt"},
      {{"--rules", "casino"}, "--rules: 'casino' is not classic or standard"},
      {{"--simulate", "0"}, "--simulate: 0 is not 1 or more"},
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
