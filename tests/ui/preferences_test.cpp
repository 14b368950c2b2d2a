// The preferences file: whatever it holds, reading gives usable preferences, and what is written
// reads back the same.
#include "ui/app/preferences.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace holdem::ui {
namespace {

struct FileCase {
  const char* name;
  const char* text;  // nullptr: no file at all
};

const FileCase kFilesWithNothingUsable[] = {
    {"missing", nullptr},
    {"empty", ""},
    {"garbage", "\x01\x02 not an ini file [[[\n=\n\xff\xfe"},
    {"values of the wrong kind",
     "[sound]\nenabled=maybe\nvolume=loud\n[view]\nodds=2\n[rules]\nset=poker\n"},
};

TEST(Preferences, FilesWithNothingUsableGiveTheDefaults) {
  for (const FileCase& c : kFilesWithNothingUsable) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.conf");
    if (c.text) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.text);
    }
    EXPECT_EQ(readPreferences(path), Preferences{});
  }
}

TEST(Preferences, AVolumeOutsideTheRangeIsClamped) {
  for (const auto& [text, expected] : {std::pair{"-40", 0}, std::pair{"250", 100}}) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.conf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("[sound]\nvolume=") + text + "\n");
    file.close();
    EXPECT_EQ(readPreferences(path).volume, expected) << text;
  }
}

TEST(Preferences, WhatIsWrittenReadsBack) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sub/preferences.conf");  // the folder is made
  Preferences p;
  p.windowGeometry = QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6);
  p.fullScreen = true;
  p.sound = false;
  p.volume = 17;
  p.showOdds = true;
  p.showLog = true;
  p.recordHistory = false;
  p.rules = RuleSetChoice::Standard;
  p.keepMatch = true;
  p.keptMatch = {true, {1210, -40, 1195, 3000, 0, 1200, 1188, 2147483647}, 1500, 700, 3, 5};
  ASSERT_TRUE(writePreferences(path, p));
  EXPECT_EQ(readPreferences(path), p);
}

TEST(Preferences, AKeptMatchWithAValueMissingOrOutOfRangeKeepsNothing) {
  const char* kFiles[] = {
      "[match]\nsaved=true\ncash0=5\n",  // the other values missing
      "[match]\nsaved=true\ncash0=1\ncash1=1\ncash2=1\ncash3=1\ncash4=1\ncash5=1\ncash6=1\n"
      "cash7=x\ninitialCash=1\nuntilMargin=1\naiLevel=0\nlimitStep=1\n",
      "[match]\nsaved=true\ncash0=1\ncash1=1\ncash2=1\ncash3=1\ncash4=1\ncash5=1\ncash6=1\n"
      "cash7=1\ninitialCash=1\nuntilMargin=1\naiLevel=4\nlimitStep=1\n",
      "[match]\nsaved=true\ncash0=1\ncash1=1\ncash2=1\ncash3=1\ncash4=1\ncash5=1\ncash6=1\n"
      "cash7=1\ninitialCash=1\nuntilMargin=1\naiLevel=0\nlimitStep=6\n",
  };
  for (const char* text : kFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.conf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    EXPECT_EQ(readPreferences(path).keptMatch, KeptMatch{}) << text;
  }
}

TEST(Preferences, AFileThatCannotBeWrittenIsReportedAndReadsAsDefaults) {
  EXPECT_FALSE(writePreferences("/proc/holdem-preferences.conf", Preferences{}));
  EXPECT_FALSE(writePreferences("", Preferences{}));
  EXPECT_EQ(readPreferences(""), Preferences{});
}

}  // namespace
}  // namespace holdem::ui
