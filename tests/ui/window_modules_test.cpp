// What the window loads only when first used: the Statistics window from its plugin module, and
// the sound, which without a sound server loads nothing and says so in the View menu.
#include <QDir>
#include <QMenu>
#include <set>

#include "ui/sound/audio_server.h"
#include "ui/statistics/statistics_plugin.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

// Three separate checks: a menu action that creates a window once and then shows it again, a table
// of calls to soundServerMayBeThere, and a whole window started with no sound server in reach. The
// table passes in its own environment and file lookups, so its results do not depend on the
// machine. The last check changes the process's real environment variables instead, so its fixture
// must set them before start() and put them back afterwards.
TEST_F(WindowTest, TheStatisticsWindowComesFromItsModuleOnceAndOpensAgain) {
  EXPECT_EQ(window().findChild<QWidget*>("statisticsWindow"), nullptr) << "none before it is asked";
  menu("statisticsAction")->trigger();
  // The cast gives null both when no such widget exists and when it is of another type, so the
  // assertion below covers both.
  auto* statistics =
      dynamic_cast<StatisticsWindowBase*>(window().findChild<QWidget*>("statisticsWindow"));
  ASSERT_NE(statistics, nullptr) << "the module loads from the build tree";
  EXPECT_TRUE(statistics->isVisible());
  EXPECT_TRUE(statistics->isWindow());
  // The pointer is used again after reopening, so closing must hide the window and not delete it.
  statistics->close();
  menu("statisticsAction")->trigger();
  EXPECT_EQ(window().findChildren<QWidget*>("statisticsWindow").size(), 1) << "the same one again";
  EXPECT_TRUE(statistics->isVisible());
}

TEST(SoundServer, IsLookedForWhereThePulseAudioClientLooks) {
  struct Row {
    const char* name;
    // In the rows' order: the named server, the runtime folder, the configuration folder.
    AudioEnvironment env;
    std::set<std::string> sockets;
    bool found;
  };
  const Row kRows[] = {
      {"nothing at all", {"", "/run/user/7", "/home/u/.config"}, {}, false},
      {"a server named in the environment", {"tcp:host", "", ""}, {}, true},
      {"the runtime folder's socket", {"", "/run/user/7", ""}, {"/run/user/7/pulse/native"}, true},
      {"a socket elsewhere does not count",
       {"", "/run/user/7", ""},
       {"/run/user/8/pulse/native"},
       false},
      {"without a runtime folder, the configuration's -runtime folder",
       {"", "", "/home/u/.config"},
       {"/home/u/.config/pulse/abc-runtime/native"},
       true},
      {"with a runtime folder the configuration's is not looked at",
       {"", "/run/user/7", "/home/u/.config"},
       {"/home/u/.config/pulse/abc-runtime/native"},
       false},
      {"a folder not named -runtime",
       {"", "", "/home/u/.config"},
       {"/home/u/.config/pulse/cookie/native"},
       false},
      {"the system-wide server", {"", "/run/user/7", ""}, {"/run/pulse/native"}, true},
      {"the system-wide server's old path", {"", "", ""}, {"/var/run/pulse/native"}, true},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // Only the row's own sockets exist, matched by their whole path. The folder listing is the
    // same for every row: "cookie" is listed and its socket exists, yet that row expects false, so
    // the name alone rules it out.
    const AudioFiles files{[&](const std::string& path) { return row.sockets.count(path) > 0; },
                           [](const std::string& folder) {
                             return folder == "/home/u/.config/pulse"
                                        ? std::vector<std::string>{"abc-runtime", "cookie"}
                                        : std::vector<std::string>{};
                           }};
    EXPECT_EQ(soundServerMayBeThere(row.env, files), row.found);
  }
}

// A window started where no sound server can be found.
class WindowWithoutSoundTest : public WindowTest {
protected:
  void SetUp() override {
    saved_ = {qgetenv("PULSE_SERVER"), qgetenv("XDG_RUNTIME_DIR")};
    qunsetenv("PULSE_SERVER");
    // An empty folder holds no socket, and having it set keeps the configuration's folder from
    // being searched.
    qputenv("XDG_RUNTIME_DIR", QDir(runtime_.path()).absolutePath().toUtf8());
    // The skip leaves SetUp before start(); TearDown still runs and restores the variables.
    if (soundServerMayBeThere()) GTEST_SKIP() << "this machine runs a system-wide sound server";
    start();
  }
  void TearDown() override {
    for (const auto& [name, value] :
         {std::pair{"PULSE_SERVER", saved_[0]}, std::pair{"XDG_RUNTIME_DIR", saved_[1]}}) {
      // qgetenv gives an empty value for an unset variable too, so both cases end up unset.
      if (value.isEmpty())
        qunsetenv(name);
      else
        qputenv(name, value);
    }
  }
  QTemporaryDir runtime_;
  std::array<QByteArray, 2> saved_;
};

TEST_F(WindowWithoutSoundTest, TheViewMenuSaysThatNoAudioDeviceWasFound) {
  QAction* sound = menu("soundAction");
  EXPECT_EQ(sound->text(), "Sound (no audio device found)");
  EXPECT_FALSE(sound->isEnabled());
  EXPECT_TRUE(sound->isChecked()) << "the preference itself is kept";
  auto* volume = window().findChild<QMenu*>("volumeMenu");
  ASSERT_NE(volume, nullptr);
  click("checkCallButton");  // a sound would play here: nothing is loaded, nothing breaks
  // Read again because the click must not have changed the menu's state.
  EXPECT_EQ(sound->text(), "Sound (no audio device found)");
  EXPECT_FALSE(volume->isEnabled()) << "nothing to turn up";
}

}  // namespace
}  // namespace holdem::ui::testing
