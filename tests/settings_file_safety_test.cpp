// What a rewrite of holdem.ini refuses to do, even for root: pass on setuid, setgid or sticky
// bits, follow a link that another user planted, read a huge file whole, or wait for ever on a
// lock that another process keeps.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "errors.h"
#include "settings/ini_settings.h"
#include "tests/support/not_a_file.h"
#include "tests/support/settings_fixture.h"

namespace holdem {
namespace {

using ::testing::HasSubstr;
using testing_files::kChildFailed;
using testing_files::readFile;
using testing_files::runInChild;
using testing_files::runningAsRoot;
using testing_files::ScratchFolder;
using testing_files::writeFile;
namespace fs = std::filesystem;

// Long enough for any write that does not wait, short enough to end one that would.
constexpr unsigned kNoWaitSeconds = 20;

const std::string kOldText = "[Cash]\nplayer=1\n";
const std::string kNewText = "[Cash]\nplayer=2\n";

// The reason of the failed write, or "written" when it succeeded.
std::string writeOutcome(IniSettings& settings) {
  try {
    settings.writeInteger("Cash", "player", 2);
    return "written";
  } catch (const SettingsWriteError& error) {
    if (std::string(error.what()) != "Unable to write to " + settings.path()) return error.what();
    return error.detail();
  }
}

mode_t modeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(FileSafety, ARewriteKeepsOnlyThePermissionBits) {
  struct Case {
    mode_t before, after;
  };
  const Case kCases[] = {
      {04755, 0755}, {02750, 0750}, {01644, 0644}, {06711, 0711}, {0640, 0640}, {0600, 0600},
  };
  for (const Case& c : kCases) {
    ScratchFolder folder;
    const std::string path = folder / "holdem.ini";
    writeFile(path, kOldText);
    ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
    ASSERT_EQ(modeOf(path), c.before) << "the file system keeps mode " << std::oct << c.before;
    IniSettings settings(path);
    EXPECT_EQ(writeOutcome(settings), "written");
    EXPECT_EQ(modeOf(path), c.after) << "mode " << std::oct << c.before;
  }
}

// Links in a shared, sticky folder such as /tmp, the way another user could plant them. A link is
// followed only when it belongs to the writer or to root, wherever it stands in the path.
enum class Layout {
  FileLink,    // box/holdem.ini -> ../real/holdem.ini
  LinkToLink,  // box/holdem.ini -> hop, box/hop -> ../real/holdem.ini; hop has the owner
  FolderLink,  // box/config -> ../real, the path box/config/holdem.ini
};

struct LinkCase {
  const char* name;
  Layout layout;
  uid_t linkOwner, writer;
  bool followed;
};

constexpr uid_t kRoot = 0;
constexpr uid_t kUser = 61001;  // no entry in the password database is needed
constexpr uid_t kOther = 61002;

TEST(FileSafety, ALinkIsFollowedOnlyWhenItBelongsToTheWriterOrToRoot) {
  if (!runningAsRoot()) GTEST_SKIP() << "links of other users can be made only by root";
  const LinkCase kCases[] = {
      {"root's own link", Layout::FileLink, kRoot, kRoot, true},
      {"a user's own link", Layout::FileLink, kUser, kUser, true},
      {"root's link, written by a user", Layout::FileLink, kRoot, kUser, true},
      {"another user's link, written by root", Layout::FileLink, kOther, kRoot, false},
      {"another user's link, written by a user", Layout::FileLink, kOther, kUser, false},
      {"another user's link behind root's", Layout::LinkToLink, kOther, kRoot, false},
      {"root's link behind root's", Layout::LinkToLink, kRoot, kRoot, true},
      {"another user's link to a folder", Layout::FolderLink, kOther, kRoot, false},
      {"a user's own link to a folder", Layout::FolderLink, kUser, kUser, true},
  };
  for (const LinkCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    fs::create_directory(folder / "real");
    fs::create_directory(folder / "box");
    ASSERT_EQ(::chmod((folder / "box").c_str(), 01777), 0);
    const std::string target = folder / "real/holdem.ini";
    writeFile(target, kOldText);
    for (const std::string& path : {folder / "real", target})
      ASSERT_EQ(::chown(path.c_str(), c.writer, c.writer), 0);

    std::string path = folder / "box/holdem.ini", ownedLink = path;
    if (c.layout == Layout::FileLink) {
      fs::create_symlink("../real/holdem.ini", path);
    } else if (c.layout == Layout::LinkToLink) {
      fs::create_symlink("hop", path);
      ownedLink = folder / "box/hop";
      fs::create_symlink("../real/holdem.ini", ownedLink);
    } else {
      ownedLink = folder / "box/config";
      fs::create_symlink("../real", ownedLink);
      path = ownedLink + "/holdem.ini";
    }
    ASSERT_EQ(::lchown(ownedLink.c_str(), c.linkOwner, c.linkOwner), 0);

    int code = runInChild([&] {
      if (c.writer != kRoot && (::setgid(c.writer) != 0 || ::setuid(c.writer) != 0))
        return kChildFailed;
      IniSettings settings(path);
      std::string outcome = writeOutcome(settings);
      if (c.followed) return outcome == "written" ? 0 : kChildFailed;
      return outcome.find("belongs to another user") != std::string::npos ? 0 : kChildFailed;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(target), c.followed ? kNewText : kOldText);
    EXPECT_EQ(fs::exists(target + ".lock"), c.followed) << "a lock only beside a file written";
  }
}

// Only a regular file is written: anything else at the path is refused with the reason, without
// being opened, and is left as it was, with no folder made along a link.
TEST(FileSafety, OnlyARegularFileIsWritten) {
  for (const testing_files::NotAFile& kind : testing_files::kNotAFile) {
    SCOPED_TRACE(kind.name);
    ScratchFolder folder;
    const std::string path = folder / "holdem.ini";
    if (!kind.make(folder.path(), path)) {
      EXPECT_FALSE(runningAsRoot()) << "root can make every kind";
      continue;
    }
    const int code = runInChild([&] {
      ::alarm(kNoWaitSeconds);  // a write that waits on an open ends the child: a failure
      IniSettings settings(path);
      return writeOutcome(settings).find(kind.reason) != std::string::npos ? 0 : kChildFailed;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(kind.unchanged(folder.path(), path));
  }
}

// A link of the user's own to a file not made yet, in a folder that exists, is written through.
TEST(FileSafety, ALinkToAFileNotMadeYetIsWrittenThrough) {
  ScratchFolder folder;
  const std::string path = folder / "holdem.ini";
  fs::create_symlink("real.ini", path);
  IniSettings settings(path);
  EXPECT_EQ(writeOutcome(settings), "written");
  EXPECT_EQ(readFile(folder / "real.ini"), kNewText);
}

// Files above the limit of 1 MB read as empty and are never replaced; at the limit they are
// read and written as usual. A write that would take the file over the limit is refused too.
TEST(FileSafety, ASettingsFileAboveOneMegabyteIsRefused) {
  struct Case {
    const char* name;
    std::uintmax_t size;  // the file: a comment padded to this size, then the key
    const char* key;      // the key written
    bool read, written;
  };
  constexpr std::uintmax_t kLimit = 1048576;
  const Case kCases[] = {
      {"at the limit", kLimit, "player", true, true},
      {"one byte over", kLimit + 1, "player", false, false},
      {"taken over the limit by the write", kLimit, "robot", true, false},
  };
  for (const Case& c : kCases) {
    ScratchFolder folder;
    const std::string path = folder / "holdem.ini";
    const std::string tail = "\n" + kOldText;
    std::string text = ";" + std::string(c.size - 1 - tail.size(), 'x') + tail;
    writeFile(path, text);
    ASSERT_EQ(fs::file_size(path), c.size) << c.name;
    IniSettings settings(path);
    EXPECT_EQ(settings.readInteger("Cash", "player", 1200), c.read ? 1 : 1200) << c.name;
    std::string outcome;
    try {
      settings.writeInteger("Cash", c.key, 2);
      outcome = "written";
    } catch (const SettingsWriteError& error) {
      outcome = error.detail();
    }
    if (c.written) {
      EXPECT_EQ(outcome, "written") << c.name;
    } else {
      EXPECT_THAT(outcome, HasSubstr("is larger than 1048576 bytes")) << c.name;
      EXPECT_EQ(readFile(path), text) << c.name;
    }
  }
}

// A sparse file far larger than memory: nothing of it is read.
TEST(FileSafety, AHugeSparseFileIsNeitherReadNorReplaced) {
  ScratchFolder folder;
  const std::string path = folder / "holdem.ini";
  constexpr off_t kHuge = off_t{200} << 30;  // 200 GB
  writeFile(path, kOldText);
  if (::truncate(path.c_str(), kHuge) != 0) GTEST_SKIP() << "no sparse file of 200 GB here";
  IniSettings settings(path);
  EXPECT_EQ(settings.readInteger("Cash", "player", 1200), 1200);
  EXPECT_THAT(writeOutcome(settings), HasSubstr("is larger than 1048576 bytes"));
  EXPECT_EQ(fs::file_size(path), static_cast<std::uintmax_t>(kHuge));
}

// A lock kept by someone else (here another open of the lock file, which flock treats as another
// holder) fails the write once the wait is over; the file is untouched and the next write works.
TEST(FileSafety, ALockKeptByAnotherProcessFailsTheWriteAfterTheWait) {
  ScratchFolder folder;
  const std::string path = folder / "holdem.ini";
  writeFile(path, kOldText);
  int holder = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  IniSettings settings(path, std::chrono::milliseconds(20));
  EXPECT_THAT(writeOutcome(settings), HasSubstr("locked by another process"));
  EXPECT_EQ(readFile(path), kOldText);
  ::close(holder);
  EXPECT_EQ(writeOutcome(settings), "written");
  EXPECT_EQ(readFile(path), kNewText);
}

}  // namespace
}  // namespace holdem
