// holdem-cli's commands when their output cannot be written (standard output on a full device):
// each ends with exit status 1 and says why on standard error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/settings_fixture.h"

namespace holdem::testing {
namespace {

using ::testing::HasSubstr;
using testing_files::ScratchFolder;

TEST(DriverOutputFault, EveryCommandFailsWithItsReason) {
  const ScratchFolder folder;
  const std::string history = folder.path() + "/hands.sqlite3";
  const std::string settings = folder.path() + "/holdem.ini";
  // A history of a few finished hands for --export and --stats.
  ASSERT_EQ(
      runProgram(HOLDEM_CLI_PROGRAM, {"--simulate", "20", "--seed", "3", "--history", history})
          .exitCode,
      0);
  struct Row {
    const char* name;
    std::vector<std::string> args;
  };
  const Row kRows[] = {
      {"a script", {"--settings", settings}},
      {"a simulation", {"--simulate", "5"}},
      {"odds, sampled", {"--odds", "AhKd", "--opponents", "3", "--seed", "1"}},
      {"odds, exact", {"--odds", "AhKd", "--board", "2c3d4h", "--opponents", "1"}},
      {"equity", {"--equity", "AhKh", "QsQc"}},
      {"an export", {"--export", history, "--format", "ohh"}},
      {"an export as text", {"--export", history, "--format", "pokerstars"}},
      {"statistics", {"--stats", history}},
      {"the help", {"--help"}},
      {"the version", {"--version"}},
  };
  ProgramSetup fullDevice;
  fullDevice.stdoutPath = "/dev/full";
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const ProgramRun run = runProgram(HOLDEM_CLI_PROGRAM, row.args, fullDevice);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("cannot write the output: No space left on device"));
  }
}

}  // namespace
}  // namespace holdem::testing
