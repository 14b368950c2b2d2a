// holdem-cli with a hand history: a stop signal keeps every finished hand and ends with the
// signal's status; a history that cannot be kept fails a simulation with the reason (a script
// still runs to its end); a history in a folder that cannot be written is read without a file
// made; a path is the name of a file; a start-up that cannot write holdem.ini fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/read_only_folder.h"
#include "tests/support/run_program.h"
#include "tests/support/settings_fixture.h"

namespace holdem::testing {
namespace {

using ::testing::HasSubstr;
using testing_files::ReadOnlyFolder;
using testing_files::ScratchFolder;
namespace fs = std::filesystem;

std::set<std::string> filesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// The finished hands of a history, as the driver exports them; -1 when it cannot.
int exportedHands(const std::string& path) {
  const ProgramRun run = runProgram(HOLDEM_CLI_PROGRAM, {"--export", path, "--format", "ohh"});
  if (run.exitCode != 0) return -1;
  int count = 0;
  for (auto at = run.out.find("{\"ohh\""); at != std::string::npos;
       at = run.out.find("{\"ohh\"", at + 1))
    ++count;
  return count;
}

// A script folding the first hand, which the opponents then play to its end; the pipe stays
// open after it, so that the driver waits for the next line when the signal comes.
ProgramSetup stoppedAfterTheFold(int signal) {
  ProgramSetup setup;
  setup.stdinText = "fold\n";
  setup.signal = signal;
  setup.signalWhenOutputHas = "{\"cmd\":\"fold\"";
  return setup;
}

ProgramSetup stoppedAfter(int signal, std::chrono::milliseconds delay) {
  ProgramSetup setup;
  setup.signal = signal;
  setup.signalDelay = delay;
  return setup;
}

ProgramSetup fileSizeLimit(rlim_t bytes) {
  ProgramSetup setup;
  setup.limits = {{RLIMIT_FSIZE, bytes}};
  return setup;
}

// What stands in the scratch folder before the run: nothing, or a recorded history
// DIR/ro/h.sqlite3 and a holdem.ini beside it in a folder that cannot be written.
enum class Before { Nothing, ReadOnlyHistory };

struct ExitCase {
  const char* name;
  Before before;
  std::vector<std::string> args;  // "DIR" stands for the scratch folder
  ProgramSetup setup;
  int exitCode;
  std::string outHas, errHas;  // "DIR" replaced
  std::string history;         // a history to export after the run, "DIR" replaced; may be empty
  int finishedHands;           // the finished hands it must hold; -1: at least one
};

constexpr int kStoppedByTerm = 128 + SIGTERM;
constexpr int kStoppedByHangUp = 128 + SIGHUP;
constexpr int kStoppedByInterrupt = 128 + SIGINT;
constexpr rlim_t kSmallFileLimit = 200 << 10;
constexpr int kAtLeastOne = -1;

TEST(DriverExitStatus, EveryStopAndFaultEndsInItsStatusWithItsReason) {
  const std::vector<std::string> played = {"--seed",         "5",         "--settings",
                                           "DIR/holdem.ini", "--history", "DIR/h.sqlite3"};
  const std::string foldLine = "{\"cmd\":\"fold\"";
  const std::string summary = "\"violation\":null}";
  const ExitCase kCases[] = {
      {"SIGTERM after a finished hand", Before::Nothing, played, stoppedAfterTheFold(SIGTERM),
       kStoppedByTerm, foldLine, "holdem-cli: ended by SIGTERM", "DIR/h.sqlite3", 1},
      {"SIGHUP after a finished hand", Before::Nothing, played, stoppedAfterTheFold(SIGHUP),
       kStoppedByHangUp, foldLine, "holdem-cli: ended by SIGHUP", "DIR/h.sqlite3", 1},
      {"SIGINT after a finished hand", Before::Nothing, played, stoppedAfterTheFold(SIGINT),
       kStoppedByInterrupt, foldLine, "holdem-cli: ended by SIGINT", "DIR/h.sqlite3", 1},
      {"SIGTERM during a recorded simulation",
       Before::Nothing,
       {"--simulate", "100000000", "--history", "DIR/h.sqlite3"},
       stoppedAfter(SIGTERM, std::chrono::milliseconds(300)),
       kStoppedByTerm,
       "",
       "holdem-cli: ended by SIGTERM",
       "DIR/h.sqlite3",
       kAtLeastOne},
      {"SIGTERM during a recorded standard simulation",
       Before::Nothing,
       {"--rules", "standard", "--simulate", "100000000", "--history", "DIR/h.sqlite3"},
       stoppedAfter(SIGTERM, std::chrono::milliseconds(300)),
       kStoppedByTerm,
       "",
       "holdem-cli: ended by SIGTERM",
       "DIR/h.sqlite3",
       kAtLeastOne},
      {"--stats of a history in a read-only folder",
       Before::ReadOnlyHistory,
       {"--stats", "DIR/ro/h.sqlite3"},
       {},
       0,
       "{\"hands\":",
       "",
       "",
       0},
      {"--export of a history in a read-only folder",
       Before::ReadOnlyHistory,
       {"--export", "DIR/ro/h.sqlite3", "--format", "pokerstars"},
       {},
       0,
       "PokerStars",
       "",
       "",
       0},
      {"a history larger than the file size limit",
       Before::Nothing,
       {"--simulate", "20000", "--history", "DIR/h.sqlite3"},
       fileSizeLimit(kSmallFileLimit),
       1,
       summary,
       "holdem-cli: Cannot write to the hand history DIR/h.sqlite3",
       "DIR/h.sqlite3",
       kAtLeastOne},
      {"a history path that reads as a URI",
       Before::Nothing,
       {"--simulate", "50", "--history", "file:x.db?mode=memory"},
       {},
       0,
       summary,
       "",
       "DIR/file:x.db?mode=memory",
       kAtLeastOne},
      {"a history that cannot be opened",
       Before::Nothing,
       {"--simulate", "50", "--history", "DIR"},
       {},
       1,
       summary,
       "Cannot open the hand history DIR: it is not a file",
       "",
       0},
      {"a script's history that cannot be opened: the script still runs to its end",
       Before::Nothing,
       {"--settings", "DIR/holdem.ini", "--history", "DIR"},
       {},
       0,
       "{\"cmd\":\"start\"",
       "Cannot open the hand history DIR: it is not a file",
       "",
       0},
      {"a holdem.ini that cannot be written",
       Before::ReadOnlyHistory,
       {"--settings", "DIR/ro/holdem.ini"},
       {},
       1,
       "Unable to write to DIR/ro/holdem.ini\",\"caption\":\"Error\"",
       "unable to write to DIR/ro/holdem.ini",
       "",
       0},
  };
  for (const ExitCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string dir = folder.path();
    std::optional<ReadOnlyFolder> readOnly;
    if (c.before == Before::ReadOnlyHistory) {
      fs::create_directory(dir + "/ro");
      testing_files::writeFile(dir + "/ro/holdem.ini", "[Cash]\nplayer=7\n");
      ASSERT_EQ(
          runProgram(HOLDEM_CLI_PROGRAM, {"--simulate", "30", "--history", dir + "/ro/h.sqlite3"})
              .exitCode,
          0);
      readOnly.emplace(dir + "/ro");
      ASSERT_TRUE(readOnly->ok());
    }
    const std::set<std::string> readOnlyFiles =
        readOnly ? filesIn(dir + "/ro") : std::set<std::string>{};

    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(withFolder(arg, dir));
    ProgramSetup setup = c.setup;
    if (setup.workingFolder.empty()) setup.workingFolder = dir;
    const ProgramRun run = runProgram(HOLDEM_CLI_PROGRAM, args, setup);

    EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_THAT(run.out, HasSubstr(withFolder(c.outHas, dir)));
    EXPECT_THAT(run.err, HasSubstr(withFolder(c.errHas, dir)));
    if (readOnly) {
      EXPECT_EQ(filesIn(dir + "/ro"), readOnlyFiles) << "a file made or removed";
    }
    if (!c.history.empty()) {
      const std::string history = withFolder(c.history, dir);
      const int hands = exportedHands(history);
      if (c.finishedHands == kAtLeastOne)
        EXPECT_GT(hands, 0) << history;
      else
        EXPECT_EQ(hands, c.finishedHands) << history;
      EXPECT_FALSE(fs::exists(history + "-wal")) << "the history was not closed";
    }
  }
}

}  // namespace
}  // namespace holdem::testing
