// holdem-cli as a program: bad arguments, faults of its output and of the settings file, and
// limits of the system each end in the documented exit code with a message, never a crash: a
// start-up that cannot write the settings prints its start line and fails.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/settings_fixture.h"

namespace holdem::testing {
namespace {

using ::testing::HasSubstr;
using testing_files::readFile;
using testing_files::ScratchFolder;
using testing_files::writeFile;
namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;  // it reserves far more address space than any limit
#else
constexpr bool kAddressSanitizer = false;
#endif

const std::string kOldText = "[Cash]\nplayer=7\n";

// What stands in the scratch folder before the run: holdem.ini is always DIR/holdem.ini.
enum class Before { Nothing, OldFile, HugeFile, HeldLock };

struct CliCase {
  const char* name;
  Before before;
  std::vector<std::string> args;  // "DIR" stands for the scratch folder
  ProgramSetup setup;
  int exitCode;
  std::string outHas, errHas;  // texts the outputs must hold, "DIR" replaced
};

std::string unableToWrite(const std::string& path) {
  return "{\"text\":\"Unable to write to " + path + "\",\"caption\":\"Error\"}";
}

ProgramSetup outputTo(const std::string& path) {
  ProgramSetup setup;
  setup.stdoutPath = path;
  return setup;
}

ProgramSetup limited(int resource, rlim_t value, const std::string& stdinPath = "/dev/null") {
  ProgramSetup setup;
  setup.stdinPath = stdinPath;
  setup.limits = {{resource, value}};
  return setup;
}

constexpr rlim_t kFileSizeLimit = 16;
constexpr rlim_t kAddressSpaceLimit = rlim_t{128} << 20;
constexpr off_t kHugeFile = off_t{200} << 30;

TEST(DriverCommandLine, FaultsEndInTheirExitCodeWithAMessage) {
  const std::string usage = "usage: holdem-cli";
  const std::string settings = "DIR/holdem.ini";
  const CliCase kCases[] = {
      {"an empty settings path", Before::Nothing, {"--settings", ""}, {}, 2, "", usage},
      {"an empty script path",
       Before::Nothing,
       {"--settings", settings, "--script", ""},
       {},
       2,
       "",
       usage},
      {"a script that is a folder",
       Before::Nothing,
       {"--settings", settings, "--script", "DIR"},
       {},
       2,
       "",
       "cannot read DIR"},
      {"output to a full device",
       Before::Nothing,
       {"--settings", settings},
       outputTo("/dev/full"),
       1,
       "",
       "cannot write the output: No space left on device"},
      {"a simulation's output to a full device",
       Before::Nothing,
       {"--simulate", "5"},
       outputTo("/dev/full"),
       1,
       "",
       "cannot write the output"},
      {"a settings path ending in a slash",
       Before::Nothing,
       {"--settings", "DIR/"},
       {},
       1,
       unableToWrite("DIR/"),
       "names a folder"},
      {"a file size limit",
       Before::OldFile,
       {"--settings", settings},
       limited(RLIMIT_FSIZE, kFileSizeLimit),
       1,
       unableToWrite(settings),
       "File too large"},
      {"a settings file of 200 GB",
       Before::HugeFile,
       {"--settings", settings},
       {},
       1,
       unableToWrite(settings),
       "is larger than 1048576 bytes"},
      {"a lock kept by another process",
       Before::HeldLock,
       {"--settings", settings},
       {},
       1,
       unableToWrite(settings),
       "locked by another process"},
      {"a script line larger than memory",
       Before::Nothing,
       {"--settings", settings},
       limited(RLIMIT_AS, kAddressSpaceLimit, "/dev/zero"),
       1,
       "",
       "holdem-cli: out of memory"},
  };
  for (const CliCase& c : kCases) {
    SCOPED_TRACE(c.name);
    if (kAddressSanitizer && c.setup.limits.size() && c.setup.limits[0].first == RLIMIT_AS)
      continue;
    ScratchFolder folder;
    const std::string path = folder / "holdem.ini";
    int lock = -1;
    if (c.before != Before::Nothing) writeFile(path, kOldText);
    if (c.before == Before::HugeFile) {
      ASSERT_EQ(::truncate(path.c_str(), kHugeFile), 0);
    }
    if (c.before == Before::HeldLock) {
      lock = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    }

    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(withFolder(arg, folder.path()));
    const ProgramRun run = runProgram(HOLDEM_CLI_PROGRAM, args, c.setup);
    if (lock >= 0) ::close(lock);

    EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_THAT(run.out, HasSubstr(withFolder(c.outHas, folder.path())));
    EXPECT_THAT(run.err, HasSubstr(withFolder(c.errHas, folder.path())));
    EXPECT_FALSE(fs::exists(folder / ".lock")) << "a lock named after the folder";
    if (c.before == Before::OldFile || c.before == Before::HeldLock) {
      EXPECT_EQ(readFile(path), kOldText);
    }
    if (c.before == Before::HugeFile) {
      EXPECT_EQ(fs::file_size(path), static_cast<std::uintmax_t>(kHugeFile));
    }
  }
}

}  // namespace
}  // namespace holdem::testing
