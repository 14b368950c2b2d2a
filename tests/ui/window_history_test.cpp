// The window's hand history: the file opened at the first command, recording turned off and on
// again records again, and a history that can no longer be written is told once while the game
// goes on.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <vector>

#include "history/history_store.h"
#include "settings/memory_settings.h"
#include "ui/app/main_window.h"
#include "ui/app/preferences.h"
#include "ui/history/history_feature.h"

namespace holdem::ui {
namespace {

constexpr std::uint32_t kTestClock = 20261222;

// Each test under both rule sets, chosen in the preferences file.
class WindowHistoryTest : public ::testing::TestWithParam<RuleSet> {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Preferences preferences;
    preferences.rules = GetParam();
    const QString preferencesPath = dir_.filePath("preferences.conf");
    ASSERT_TRUE(writePreferences(preferencesPath, preferences));
    // Settings in memory: only the history and the preferences touch the disk.
    window_ = std::make_unique<MainWindow>(std::make_unique<MemorySettings>(),
                                           WindowFiles{preferencesPath, historyPath(), kTestClock});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    EXPECT_EQ(window_->history().store(), nullptr) << "the file waits for the first command";
  }

  QString historyPath() const { return dir_.filePath("history.sqlite3"); }
  QPushButton* button(const char* name) { return window_->findChild<QPushButton*>(name); }

  // Folds the hand in play, which the opponents then play to its end, and deals the next.
  void foldThenDeal() {
    ASSERT_TRUE(button("foldButton")->isEnabled());
    QTest::mouseClick(button("foldButton"), Qt::LeftButton);
    ASSERT_TRUE(button("dealButton")->isEnabled());
    QTest::mouseClick(button("dealButton"), Qt::LeftButton);
  }
  void setRecording(bool on) {
    auto* record = window_->findChild<QAction*>("historyRecordAction");
    ASSERT_NE(record, nullptr);
    record->setChecked(on);
  }
  // The numbers in the match of the finished hands in the file, oldest first.
  std::vector<int> storedHands() {
    history::HistoryStore reader(historyPath().toStdString(), nullptr,
                                 history::HistoryStore::Access::Read);
    std::vector<int> numbers;
    reader.forEachFinishedHand(
        [&](const history::HandRecord& hand) { numbers.push_back(hand.number); });
    return numbers;
  }

  QTemporaryDir dir_;
  std::unique_ptr<MainWindow> window_;
};

TEST_P(WindowHistoryTest, RecordingTurnedOffAndOnAgainStoresTheHandsPlayedAfter) {
  foldThenDeal();  // hand 1 stored
  setRecording(false);
  foldThenDeal();  // hand 2, off
  setRecording(true);
  foldThenDeal();  // hand 3 stored
  EXPECT_EQ(storedHands(), (std::vector<int>{1, 3}));

  // Off in the middle of hand 4 and on again in the middle of hand 5: hand 4 is left out,
  // and hand 5 is stored whole in a row of its own.
  setRecording(false);
  foldThenDeal();
  setRecording(true);
  foldThenDeal();
  EXPECT_EQ(storedHands(), (std::vector<int>{1, 3, 5}));
}

TEST_P(WindowHistoryTest, TheFileOpensAtTheFirstCommandWithTheHandDealtBefore) {
  EXPECT_FALSE(QFileInfo::exists(historyPath()));
  foldThenDeal();
  EXPECT_NE(window_->history().store(), nullptr);
  EXPECT_EQ(storedHands(), (std::vector<int>{1}));
}

// A hand left before the user acted leaves nothing in the list, at the first deal or after a
// hand played (when the opponents before the user have acted).
TEST_P(WindowHistoryTest, AHandLeftBeforeAnyActionIsNotListed) {
  for (const bool playFirst : {false, true}) {
    SCOPED_TRACE(playFirst ? "after a hand played" : "at the first deal");
    if (playFirst) {
      SetUp();  // a window again, on the same files
      foldThenDeal();
    }
    window_.reset();
    history::HistoryStore reader(historyPath().toStdString(), nullptr,
                                 history::HistoryStore::Access::Read);
    std::vector<history::HandEnd> ends;
    for (const history::HandSummary& hand : reader.page(std::nullopt, 10)) ends.push_back(hand.end);
    EXPECT_EQ(ends.size(), playFirst ? 1u : 0u);
    EXPECT_EQ(std::count(ends.begin(), ends.end(), history::HandEnd::Abandoned), 0);
  }
}

TEST_P(WindowHistoryTest, AHistoryThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
  foldThenDeal();  // the file is open before no write can succeed
  // From now on no file of this process may grow: every hand's write fails.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit none = before;
  none.rlim_cur = 1;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
  const std::int32_t dealt = window_->state().handsDealt;
  for (int hand = 0; hand < 3; ++hand) foldThenDeal();
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(window_->state().handsDealt, dealt + 3) << "the game went on";
  int told = 0;
  for (const QMessageBox* box : window_->findChildren<QMessageBox*>()) {
    if (!box->isVisible()) continue;
    ++told;
    EXPECT_TRUE(box->text().startsWith("Cannot write to the hand history"))
        << box->text().toStdString();
    EXPECT_FALSE(box->isModal());
  }
  EXPECT_EQ(told, 1);
}

// A history that cannot open is told once, with its own reason, however many parts of the window
// then ask for it: the recorder at the first command, the History window and the Statistics.
TEST(WindowHistoryOpen, AHistoryThatCannotOpenIsToldOnceWithItsReason) {
  const struct {
    const char* name;
    const char* path;  // the history, in a folder holding "plain", a text file
    const char* reason;
  } kRows[] = {
      {"not a database", "plain", "file is not a database"},
      {"under a file", "plain/history.sqlite3", "plain is not a folder"},
      {"a folder", "folder", "is not a regular file"},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir dir;
    {
      QFile plain(dir.filePath("plain"));
      ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
      plain.write("not a database\n");
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    MainWindow window(std::make_unique<MemorySettings>(),
                      WindowFiles{{}, dir.filePath(row.path), kTestClock});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton*>("foldButton"), Qt::LeftButton);
    window.findChild<QAction*>("historyHandsAction")->trigger();
    window.findChild<QAction*>("statisticsAction")->trigger();
    QApplication::processEvents();
    QStringList told;
    for (const QMessageBox* box : window.findChildren<QMessageBox*>())
      if (box->isVisible()) told << box->text();
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.front().contains(row.reason)) << told.front().toStdString();
    EXPECT_FALSE(QFileInfo(dir.filePath("plain")).isDir());
  }
}

// The log panel follows the hand log the history feature keeps; a quit after the panel was made,
// however it came to be made, takes both down without one touching what the other freed.
TEST(WindowQuit, QuitsCleanlyAfterTheLogPanelWasMade) {
  const struct {
    const char* name;
    bool shownAtStart;
    std::vector<bool> menuToggles;  // the Log panel command's state, set in turn
  } kRows[] = {
      {"shown by the preferences", true, {}},
      {"shown from the menu", false, {true}},
      {"shown and hidden again", false, {true, false}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir dir;
    Preferences preferences;
    preferences.showLog = row.shownAtStart;
    const QString preferencesPath = dir.filePath("preferences.conf");
    ASSERT_TRUE(writePreferences(preferencesPath, preferences));
    auto window = std::make_unique<MainWindow>(
        std::make_unique<MemorySettings>(),
        WindowFiles{preferencesPath, dir.filePath("history.sqlite3"), kTestClock});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (const bool on : row.menuToggles)
      window->findChild<QAction*>("historyLogAction")->setChecked(on);
    ASSERT_NE(window->history().logDock(), nullptr);
    window->findChild<QAction*>("quitAction")->trigger();
    EXPECT_FALSE(window->isVisible());
    window.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(BothRules, WindowHistoryTest,
                         ::testing::Values(RuleSet::Classic, RuleSet::Standard),
                         [](const ::testing::TestParamInfo<RuleSet>& info) {
                           return info.param == RuleSet::Classic ? "Classic" : "Standard";
                         });

}  // namespace
}  // namespace holdem::ui
