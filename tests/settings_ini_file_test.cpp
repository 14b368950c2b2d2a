#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "errors.h"
#include "settings/ini_settings.h"
#include "tests/support/settings_fixture.h"

namespace holdem {
namespace {

using testing_files::readFile;
using testing_files::ScratchFolder;
using testing_files::writeFile;
namespace fs = std::filesystem;

// Expects the write to fail with the file's path in the message, a reason in its detail, and
// the target left as it was.
void expectWriteFails(IniSettings& settings) {
  try {
    settings.writeInteger("Cash", "player", 5);
    ADD_FAILURE() << "the write to " << settings.path() << " succeeded";
  } catch (const SettingsWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + settings.path());
    EXPECT_NE(error.detail(), "") << settings.path();
  }
}

TEST(IniFile, MissingFileReadsDefaultsAndTheFirstWriteCreatesFoldersAndFile) {
  ScratchFolder folder;
  IniSettings settings(folder / "a/b/holdem.ini");
  EXPECT_EQ(settings.readInteger("Cash", "player", 1200), 1200);
  settings.writeInteger("Cash", "player", -5);
  EXPECT_EQ(readFile(settings.path()), "[Cash]\nplayer=-5\n");
  EXPECT_EQ(settings.readInteger("cash", "PLAYER", 1200), -5);
  EXPECT_FALSE(fs::exists(settings.path() + ".tmp")) << "the temporary file is left behind";
}

TEST(IniFile, AWriteKeepsEveryOtherByteOfAHandEditedFile) {
  ScratchFolder folder;
  IniSettings settings(folder / "holdem.ini");
  const std::string before =
      "\xEF\xBB\xBF; my settings\r\n[CASH]\r\n Player = 7 \r\nfreak\r\n\r\n[Mine]\r\nx=y\r\n";
  writeFile(settings.path(), before);
  settings.writeInteger("Cash", "player", 9);
  settings.writeInteger("Card", "back", 60);
  EXPECT_EQ(readFile(settings.path()),
            "\xEF\xBB\xBF; my settings\r\n[CASH]\r\n Player = 9 \r\nfreak\r\n\r\n[Mine]\r\nx=y\r\n"
            "[Card]\r\nback=60\r\n");
}

TEST(IniFile, KeepsThePermissionsOfTheFile) {
  ScratchFolder folder;
  IniSettings settings(folder / "holdem.ini");
  writeFile(settings.path(), "[Cash]\n");
  fs::permissions(settings.path(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  settings.writeInteger("Cash", "player", 1);
  EXPECT_EQ(fs::status(settings.path()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(IniFile, ALinkedFileIsWrittenThroughTheLink) {
  ScratchFolder folder;
  fs::create_directory(folder / "dotfiles");
  writeFile(folder / "dotfiles/holdem.ini", "[Cash]\nplayer=1\n");
  fs::create_symlink(folder / "dotfiles/holdem.ini", folder / "holdem.ini");
  IniSettings settings(folder / "holdem.ini");
  settings.writeInteger("Cash", "player", 2);
  EXPECT_TRUE(fs::is_symlink(folder / "holdem.ini"));
  EXPECT_EQ(readFile(folder / "dotfiles/holdem.ini"), "[Cash]\nplayer=2\n");
}

// Targets that are no regular file: reads give the default at once, writes fail and replace
// nothing. These hold for any user, root included.
// A path that names a folder (ending in a slash, "." or "..") is refused the same way, before
// any lock file is made in that folder.
TEST(IniFile, TargetsThatAreNoRegularFileReadAsEmptyAndFailToWrite) {
  ScratchFolder folder;
  fs::create_directory(folder / "folder.ini");
  ASSERT_EQ(::mkfifo((folder / "pipe.ini").c_str(), 0600), 0);
  writeFile(folder / "plain", "not a folder");
  fs::create_symlink("/dev/null", folder / "null.ini");
  for (std::string name : {"folder.ini", "pipe.ini", "plain/holdem.ini", "null.ini", "folder.ini/",
                           "folder.ini/.", "folder.ini/sub/..", "new/", "new/."}) {
    IniSettings settings(folder / name);
    EXPECT_EQ(settings.readInteger("Cash", "player", 1200), 1200) << name;
    expectWriteFails(settings);
  }
  EXPECT_TRUE(fs::is_directory(folder / "folder.ini"));
  EXPECT_TRUE(fs::is_empty(folder / "folder.ini")) << "no lock or other file inside the folder";
  EXPECT_FALSE(fs::exists(folder / "folder.ini.lock"));
  EXPECT_FALSE(fs::exists(folder / "new"));
  EXPECT_TRUE(fs::is_fifo(folder / "pipe.ini"));
  EXPECT_EQ(readFile(folder / "plain"), "not a folder");
}

struct PathCase {
  std::optional<std::string> xdgConfigHome, home;
  std::string expected;
};

TEST(IniFile, DefaultPathIsInTheUsersConfigurationFolder) {
  const std::vector<PathCase> cases = {
      {"/x/config", "/home/u", "/x/config/holdem/holdem.ini"},
      {"", "/home/u", "/home/u/.config/holdem/holdem.ini"},
      {std::nullopt, "/home/u", "/home/u/.config/holdem/holdem.ini"},
      {"config", "/home/u", "/home/u/.config/holdem/holdem.ini"},  // relative: ignored
      {"./config", "/home/u", "/home/u/.config/holdem/holdem.ini"},
      {"~/config", "/home/u", "/home/u/.config/holdem/holdem.ini"},
  };
  auto get = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  auto set = [](const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  };
  const auto savedConfig = get("XDG_CONFIG_HOME"), savedHome = get("HOME");
  for (const PathCase& c : cases) {
    set("XDG_CONFIG_HOME", c.xdgConfigHome);
    set("HOME", c.home);
    EXPECT_EQ(defaultSettingsPath(), c.expected)
        << "XDG_CONFIG_HOME " << c.xdgConfigHome.value_or("unset");
  }
  set("XDG_CONFIG_HOME", savedConfig);
  set("HOME", savedHome);
}

}  // namespace
}  // namespace holdem
