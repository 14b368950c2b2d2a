// Every window on the screen it opens on, whatever its size and scale (the tests run on screens
// of 1280 x 720 and 1920 x 1080, at scale 1 and 2): the main window with its log panel and with a
// frame saved larger than the screen, and History, Statistics and the Equity calculator, which
// open over the main window and close with Escape and Ctrl+W.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "settings/memory_settings.h"
#include "ui/app/main_window.h"
#include "ui/app/preferences.h"

namespace holdem::ui {
namespace {

constexpr std::uint32_t kTestClock = 20261222;

class WindowPlacementTest : public ::testing::Test {
protected:
  void open(const Preferences& preferences = {}) {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(writePreferences(dir_.filePath("preferences.conf"), preferences));
    window_.reset();
    window_ =
        std::make_unique<MainWindow>(std::make_unique<MemorySettings>(),
                                     WindowFiles{dir_.filePath("preferences.conf"),
                                                 dir_.filePath("history.sqlite3"), kTestClock});
    window_->showAsLastTime();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QApplication::processEvents();
  }

  QRect screenArea() const { return window_->screen()->availableGeometry(); }

  void expectOnScreen(const QWidget& shown, const char* name) {
    EXPECT_TRUE(screenArea().contains(shown.frameGeometry()))
        << name << ": frame " << rectText(shown.frameGeometry()) << " on "
        << rectText(screenArea());
  }

  static std::string rectText(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at (" +
           std::to_string(r.x()) + "," + std::to_string(r.y()) + ")";
  }

  // Centred over the main window on each axis, unless the screen's edge stops it.
  void expectCentredOverTheMainWindow(const QRect& frame) {
    const QRect area = screenArea(), main = window_->frameGeometry();
    const QPoint off = frame.center() - main.center();
    EXPECT_TRUE(std::abs(off.x()) <= 1 || frame.left() == area.left() ||
                frame.right() == area.right())
        << "across: " << rectText(frame) << " over " << rectText(main);
    EXPECT_TRUE(std::abs(off.y()) <= 1 || frame.top() == area.top() ||
                frame.bottom() == area.bottom())
        << "down: " << rectText(frame) << " over " << rectText(main);
  }

  QAction* action(const char* name) { return window_->findChild<QAction*>(name); }

  QTemporaryDir dir_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(WindowPlacementTest, TheMainWindowStaysOnTheScreenWhenTheLogOpens) {
  open();
  expectOnScreen(*window_, "at the start");
  // At the screen's right edge, where the log's width would push it past.
  const QRect area = screenArea();
  window_->move(area.right() + 1 - window_->frameGeometry().width(), area.top());
  QApplication::processEvents();
  QAction* log = action("historyLogAction");
  ASSERT_NE(log, nullptr);
  if (!log->isChecked()) log->trigger();
  QApplication::processEvents();
  auto* dock = window_->findChild<QDockWidget*>("logDock");
  ASSERT_NE(dock, nullptr);
  EXPECT_TRUE(dock->isVisible());
  expectOnScreen(*window_, "with the log");
  // Where the screen has no room for the log beside the table, it floats over the window.
  if (dock->isFloating()) expectOnScreen(*dock, "the log");
}

TEST_F(WindowPlacementTest, AFrameSavedLargerThanTheScreenOpensWhollyOnIt) {
  // As a frame saved at a smaller scale comes back at a larger one: wider than the screen and
  // partly left of it, with the log open.
  open();
  const QRect area = screenArea();
  window_->resize(area.width() + area.width() / 10, area.height());
  window_->move(area.left() - area.width() / 20, area.top());
  Preferences saved;
  saved.windowGeometry = window_->saveGeometry();
  saved.showLog = true;
  open(saved);
  expectOnScreen(*window_, "restored");
  auto* dock = window_->findChild<QDockWidget*>("logDock");
  ASSERT_NE(dock, nullptr);
  if (dock->isFloating()) expectOnScreen(*dock, "the log");
}

// A window left at the screen's bottom right opens there again wholly on the screen, its frame
// included: before the window manager has framed the restored window, room is left for a frame.
// Under a window manager (the xcb run of this test) the frame is real; offscreen it is none.
TEST_F(WindowPlacementTest, AWindowLeftAtTheBottomRightComesBackWhollyOnTheScreen) {
  open();
  const QRect area = screenArea();
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return window_->frameGeometry() != window_->geometry() ||
           QGuiApplication::platformName() == "offscreen";
  }));
  const QSize frame = window_->frameGeometry().size();
  window_->move(area.right() + 1 - frame.width(), area.bottom() + 1 - frame.height());
  QTest::qWait(100);  // the window manager places the frame
  window_->close();   // saves the place, as Quit does
  window_.reset();
  window_ = std::make_unique<MainWindow>(
      std::make_unique<MemorySettings>(),
      WindowFiles{dir_.filePath("preferences.conf"), dir_.filePath("history.sqlite3"), kTestClock});
  window_->showAsLastTime();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  QTest::qWait(100);
  expectOnScreen(*window_, "restored at the bottom right");
}

TEST_F(WindowPlacementTest, OtherWindowsOpenOverTheMainWindowAndCloseWithTheirKeys) {
  open();
  struct Row {
    const char* action;
    const char* window;
  } const kRows[] = {
      {"historyHandsAction", "historyWindow"},
      {"statisticsAction", "statisticsWindow"},
      {"equityAction", "equityWindow"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.window);
    QAction* opens = action(row.action);
    ASSERT_NE(opens, nullptr);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
      opens->trigger();
      QApplication::processEvents();
      auto* shown = window_->findChild<QWidget*>(row.window);
      ASSERT_NE(shown, nullptr);
      ASSERT_TRUE(shown->isVisible());
      expectOnScreen(*shown, row.window);
      expectCentredOverTheMainWindow(shown->frameGeometry());
      QApplication::setActiveWindow(shown);
      QTest::keySequence(shown, key);
      QApplication::processEvents();
      EXPECT_FALSE(shown->isVisible()) << key.toString().toStdString() << " closes it";
    }
  }
}

}  // namespace
}  // namespace holdem::ui
