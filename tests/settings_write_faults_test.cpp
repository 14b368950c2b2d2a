// Faults while writing holdem.ini: every failed write is reported with the path and leaves the
// old text whole; a killed writer leaves the old or the new text; concurrent writers keep all keys.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "errors.h"
#include "settings/ini_settings.h"
#include "settings/startup_load.h"
#include "tests/support/settings_fixture.h"

namespace holdem {
namespace {

using testing_files::kChildFailed;
using testing_files::kChildSkipped;
using testing_files::readFile;
using testing_files::runInChild;
using testing_files::runningAsRoot;
using testing_files::ScratchFolder;
using testing_files::writeFile;
namespace fs = std::filesystem;

const std::string kOldText = "; hand-edited\n[Cash]\nplayer=7\nmine=1\n";

// 0 when the write fails with the path in the message and the file still holds kOldText.
int writeFailsAndKeepsTheOldText(const std::string& path) {
  IniSettings settings(path);
  try {
    settings.writeInteger("Cash", "player", 8);
  } catch (const SettingsWriteError& error) {
    bool reported = std::string(error.what()) == "Unable to write to " + path;
    return reported && readFile(path) == kOldText ? 0 : kChildFailed;
  }
  return kChildFailed;
}

std::string commentLine(std::size_t length) {
  return std::string("; ").append(length, 'x').append("\n");
}

std::string writerKey(int writer, int key) {
  return std::string("w").append(std::to_string(writer)).append("k").append(std::to_string(key));
}

TEST(WriteFaults, ReadOnlyFile) {
  if (runningAsRoot()) GTEST_SKIP() << "permission bits do not stop root";
  ScratchFolder folder;
  writeFile(folder / "holdem.ini", kOldText);
  fs::permissions(folder / "holdem.ini", fs::perms::owner_read);
  EXPECT_EQ(writeFailsAndKeepsTheOldText(folder / "holdem.ini"), 0);
}

TEST(WriteFaults, ReadOnlyFolder) {
  if (runningAsRoot()) GTEST_SKIP() << "permission bits do not stop root";
  ScratchFolder folder;
  fs::create_directory(folder / "config");
  writeFile(folder / "config/holdem.ini", kOldText);
  fs::permissions(folder / "config", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(writeFailsAndKeepsTheOldText(folder / "config/holdem.ini"), 0);
  fs::permissions(folder / "config", fs::perms::owner_all);
}

// Runs body in a child with a private mount namespace and a tmpfs of the given options mounted
// on folder; skipped where the user may not mount.
void inOwnTmpfs(const std::string& folder, const std::string& options,
                const std::function<int()>& body) {
  int code = runInChild([&] {
    if (::unshare(CLONE_NEWNS) != 0) return kChildSkipped;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kChildSkipped;
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return kChildSkipped;
    return body();
  });
  if (code == kChildSkipped) GTEST_SKIP() << "mounts are not permitted here";
  EXPECT_EQ(code, 0);
}

TEST(WriteFaults, ReadOnlyMountedFolder) {
  ScratchFolder folder;
  inOwnTmpfs(folder.path(), "size=1m", [&] {
    writeFile(folder / "holdem.ini", kOldText);
    if (::mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return kChildSkipped;
    return writeFailsAndKeepsTheOldText(folder / "holdem.ini");
  });
}

TEST(WriteFaults, FullFileSystem) {
  ScratchFolder folder;
  constexpr std::size_t kPadding = 40 * 1024;  // the file and its new copy do not both fit
  inOwnTmpfs(folder.path(), "size=64k", [&] {
    std::string big = commentLine(kPadding) + kOldText;
    writeFile(folder / "holdem.ini", big);
    IniSettings settings(folder / "holdem.ini");
    try {
      settings.writeInteger("Cash", "player", 8);
    } catch (const SettingsWriteError&) {
      bool tempRemoved = !fs::exists(folder / "holdem.ini.tmp");
      return readFile(settings.path()) == big && tempRemoved ? 0 : kChildFailed;
    }
    return kChildFailed;
  });
}

// A file-size limit stands in for a full disk for any user: the write-back of start-up fails at
// its first key, the file keeps its text, and later writes work once there is room again.
TEST(WriteFaults, FileSizeLimitAtStartUp) {
  ScratchFolder folder;
  const std::string path = folder / "holdem.ini";
  writeFile(path, kOldText);
  constexpr rlim_t kLimit = 16;
  int code = runInChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{kLimit, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return kChildSkipped;
    IniSettings settings(path);
    StartupSettings values;
    try {
      loadStartupSettings(settings, values);
    } catch (const SettingsWriteError& error) {
      return std::string(error.what()) == "Unable to write to " + path ? 0 : kChildFailed;
    }
    return kChildFailed;
  });
  ASSERT_NE(code, kChildSkipped) << "setrlimit failed";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(readFile(path), kOldText);
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  IniSettings settings(path);
  settings.writeInteger("Cash", "player", 8);
  EXPECT_EQ(readFile(path), "; hand-edited\n[Cash]\nplayer=8\nmine=1\n");
}

// A writer killed at random moments: the file is always the whole old or the whole new text.
TEST(WriteFaults, KilledWriterLeavesTheOldOrTheNewText) {
  ScratchFolder folder;
  const std::string path = folder / "holdem.ini";
  const std::string padding = commentLine(256 * 1024);  // long enough to kill inside a write
  const std::string one = padding + "[Cash]\nplayer=1\n", two = padding + "[Cash]\nplayer=2\n";
  writeFile(path, one);

  constexpr int kRounds = 60;
  constexpr int kMaxDelayMicroseconds = 4000;
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
  for (int round = 0; round < kRounds; ++round) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      try {
        IniSettings settings(path);
        for (int value = 2;; value = 3 - value) settings.writeInteger("Cash", "player", value);
      } catch (...) {
      }
      ::_exit(kChildFailed);
    }
    ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    std::string text = readFile(path);
    ASSERT_TRUE(text == one || text == two) << "round " << round << ": " << text.size() << " bytes";
  }
  IniSettings settings(path);
  settings.writeInteger("Cash", "player", 5);
  EXPECT_EQ(settings.readInteger("Cash", "player", 0), 5) << "a dead writer blocks no one";
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// Several processes writing different keys at the same moment: every key is kept.
TEST(WriteFaults, ConcurrentWritersKeepEveryKey) {
  ScratchFolder folder;
  const std::string path = folder / "holdem.ini";
  constexpr int kWriters = 4;
  constexpr int kKeysEach = 25;
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(start[1]);
      char go = 0;
      if (::read(start[0], &go, 1) != 0) ::_exit(kChildFailed);  // returns at the parent's close
      try {
        IniSettings settings(path);
        for (int k = 0; k < kKeysEach; ++k) settings.writeInteger("Cash", writerKey(w, k), k);
      } catch (...) {
        ::_exit(kChildFailed);
      }
      ::_exit(0);
    }
    writers.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (pid_t pid : writers) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  IniSettings settings(path);
  for (int w = 0; w < kWriters; ++w)
    for (int k = 0; k < kKeysEach; ++k)
      EXPECT_EQ(settings.readInteger("Cash", writerKey(w, k), -1), k)
          << "writer " << w << " key " << k;
}

}  // namespace
}  // namespace holdem
