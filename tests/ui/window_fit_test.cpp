// Windows on a small screen: the History and Statistics windows, and the main window with its
// log panel, all take a 1280 x 720 screen with their frames; the two open no larger than the
// screen they are on.
#include <QScreen>

#include "ui/history/history_window.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

// A 1280 x 720 screen less a title bar and borders.
constexpr QSize kSmallScreen{1280, 720};
constexpr QSize kFrame{16, 48};
constexpr QSize kInsideFrame = kSmallScreen - kFrame;

class WindowFitTest : public WindowTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath("holdem.ini").toStdString();
    window_ =
        std::make_unique<MainWindow>(std::make_unique<IniSettings>(path_),
                                     WindowFiles{dir_.filePath("preferences.conf"),
                                                 dir_.filePath("history.sqlite3"), kTestClock});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QApplication::processEvents();  // the history file opens after the first paint
    // Two finished hands, so that the windows have figures and a hand to replay.
    ModalWatcher watcher;
    for (int hand = 0; hand < 2; ++hand) {
      click("foldButton");
      click("dealButton");
    }
  }

  // Resized to fit the small screen, the window takes that size: nothing in it needs more.
  void expectFits(QWidget& shown, const char* name) {
    SCOPED_TRACE(name);
    shown.resize(kInsideFrame);
    QApplication::processEvents();
    EXPECT_EQ(shown.size(), kInsideFrame);
    EXPECT_LE(shown.minimumSizeHint().width(), kInsideFrame.width());
    EXPECT_LE(shown.minimumSizeHint().height(), kInsideFrame.height());
  }
};

TEST_F(WindowFitTest, TheHistoryAndStatisticsWindowsTakeASmallScreenWithTheirFrames) {
  menu("historyHandsAction")->trigger();
  auto* history = window().findChild<HistoryWindow*>();
  ASSERT_NE(history, nullptr);
  menu("statisticsAction")->trigger();
  // The window's class comes from its plugin module: it is found by its name.
  auto* statistics = window().findChild<QWidget*>("statisticsWindow");
  ASSERT_NE(statistics, nullptr);
  ASSERT_TRUE(statistics->findChild<QWidget*>("statisticsEmpty")->isHidden())
      << "the figures are shown";
  for (QWidget* shown : {static_cast<QWidget*>(history), static_cast<QWidget*>(statistics)}) {
    // They open no larger than their screen leaves them.
    const QSize screen = shown->screen()->availableSize();
    EXPECT_LE(shown->width(), screen.width() - kFrame.width());
    EXPECT_LE(shown->height(), screen.height() - kFrame.height());
    expectFits(*shown, shown->objectName().toUtf8().constData());
  }
}

TEST_F(WindowFitTest, TheMainWindowTakesASmallScreenWithTheLogPanelOpen) {
  QAction* log = menu("historyLogAction");
  if (!log->isChecked()) log->trigger();
  ASSERT_TRUE(window().findChild<QWidget*>("logDock")->isVisible());
  expectFits(window(), "main window");
}

}  // namespace
}  // namespace holdem::ui::testing
