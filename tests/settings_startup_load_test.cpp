#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors.h"
#include "settings/ini_settings.h"
#include "settings/startup_load.h"
#include "table/seats.h"
#include "tests/support/recording_settings.h"
#include "tests/support/settings_fixture.h"

namespace holdem {
namespace {

using testing_files::readFile;
using testing_files::ScratchFolder;
using testing_files::writeFile;

const std::string kFirstStartFile =
    "[Background]\nColor=0\n"
    "[Cash]\nfreak=1200\nplayer=1200\ngeek=1200\nmaster=1200\nchamp=1200\npinhead=1200\n"
    "expert=1200\nrobot=1200\nuntil=600\ninitial=1200\n"
    "[Card]\nback=52\n";

TEST(StartupLoad, FirstStartTakesTheDefaultsAndLeavesTheTwelveKeysInOrder) {
  ScratchFolder folder;
  IniSettings settings(folder / "config/holdem/holdem.ini");
  StartupSettings values;
  loadStartupSettings(settings, values);
  EXPECT_EQ(values.background, 0);
  for (int seat = 0; seat < kSeatCount; ++seat)
    EXPECT_EQ(values.cash[seat], 1200) << kSeatNames[seat];
  EXPECT_EQ(values.untilMargin, 600);
  EXPECT_EQ(values.initialCash, 1200);
  EXPECT_EQ(values.cardBack, 52);
  EXPECT_EQ(readFile(settings.path()), kFirstStartFile);

  StartupSettings again;
  loadStartupSettings(settings, again);
  EXPECT_EQ(readFile(settings.path()), kFirstStartFile) << "a second start changes nothing";
}

TEST(StartupLoad, ReadsAndWritesBackInTheOrderOfTheTable) {
  RecordingSettings store;
  store.values = {{"cash/freak", 1},      {"cash/player", 2},      {"cash/geek", 3},
                  {"cash/master", 4},     {"cash/champ", 5},       {"cash/pinhead", 6},
                  {"cash/expert", 7},     {"cash/robot", 8},       {"cash/until", 9},
                  {"cash/initial", 5000}, {"background/color", 3}, {"card/back", 60}};
  StartupSettings values;
  loadStartupSettings(store, values);
  EXPECT_EQ(values.cash[Freak], 1);
  EXPECT_EQ(values.cash[You], 2);
  EXPECT_EQ(values.cash[Robot], 8);
  EXPECT_EQ(values.untilMargin, 9);
  EXPECT_EQ(values.initialCash, 5000) << "the initial cash does not give the seats their cash";
  EXPECT_EQ(values.background, 3);
  EXPECT_EQ(values.cardBack, 60);

  const std::vector<std::string> order = {
      "Background/Color", "Cash/freak",  "Cash/player", "Cash/geek",  "Cash/master",  "Cash/champ",
      "Cash/pinhead",     "Cash/expert", "Cash/robot",  "Cash/until", "Cash/initial", "Card/back"};
  ASSERT_EQ(store.writes.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(store.writes[i].section + "/" + store.writes[i].key, order[i]) << "write " << i;
}

TEST(StartupLoad, HandEditedValuesAndNamesInAnyLetterCase) {
  ScratchFolder folder;
  IniSettings settings(folder / "holdem.ini");
  writeFile(settings.path(),
            "; kept\n[cash]\nPLAYER=0x3E8\nFreak=lots\nGeek = -2147483648 \nmine=1\n"
            "[BACKGROUND]\ncolor=2\n[Extra]\nkey=value\n");
  StartupSettings values;
  loadStartupSettings(settings, values);
  EXPECT_EQ(values.cash[You], 1000) << "0x3E8 is hexadecimal";
  EXPECT_EQ(values.cash[Freak], 1200) << "letters read as the default";
  EXPECT_EQ(values.cash[Geek], INT32_MIN) << "values are used without a range test";
  EXPECT_EQ(values.background, 2);
  EXPECT_EQ(readFile(settings.path()),
            "; kept\n[cash]\nPLAYER=1000\nFreak=1200\nGeek = -2147483648 \nmine=1\n"
            "master=1200\nchamp=1200\npinhead=1200\nexpert=1200\nrobot=1200\nuntil=600\n"
            "initial=1200\n[BACKGROUND]\ncolor=2\n[Extra]\nkey=value\n[Card]\nback=52\n");
}

TEST(StartupLoad, AnUnwritableFileIsReportedWithItsPathAfterTheValuesAreRead) {
  ScratchFolder folder;
  writeFile(folder / "plain", "a file where the folder should be");
  IniSettings settings(folder / "plain/holdem.ini");
  StartupSettings values;
  try {
    loadStartupSettings(settings, values);
    FAIL() << "the write-back succeeded";
  } catch (const SettingsWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + settings.path());
  }
  EXPECT_EQ(values.cash[Robot], 1200);
  EXPECT_EQ(values.cardBack, 52) << "every key is read before the first write";
  EXPECT_EQ(readFile(folder / "plain"), "a file where the folder should be");
}

// A store whose third write fails, counting every attempt.
struct ThirdWriteFails : RecordingSettings {
  int attempts = 0;
  void writeInteger(std::string_view section, std::string_view key, std::int32_t value) override {
    failWrites = ++attempts == 3;
    RecordingSettings::writeInteger(section, key, value);
  }
};

TEST(StartupLoad, AFailedWriteStopsTheWriteBackThere) {
  ThirdWriteFails store;
  StartupSettings values;
  EXPECT_THROW(loadStartupSettings(store, values), SettingsWriteError);
  EXPECT_EQ(store.attempts, 3);
  EXPECT_EQ(store.writes.size(), 2u);
}

}  // namespace
}  // namespace holdem
