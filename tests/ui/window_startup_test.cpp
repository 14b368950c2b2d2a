// The window after start-up: the first hand on the table, the layout, the controls that start-up
// sets from the settings file, and a settings file that cannot be written.
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

#include "settings/memory_settings.h"
#include "ui/options/radio_group.h"
#include "ui/table/fonts.h"
#include "ui/table/layout.h"
#include "ui/table/table_view.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

// The first hand after start-up, with its blinds already posted: Expert pays 1 (1200 to 1199) and
// Robot pays 2 (1200 to 1198), which makes the pot of 3.
TEST_F(WindowTest, StartShowsTheFirstHandReadyForTheUser) {
  for (const auto& [label, shown] :
       std::vector<std::pair<const char*, std::string>>{{"freakCash", "1200"},
                                                        {"geekCash", "1200"},
                                                        {"masterCash", "1200"},
                                                        {"champCash", "1200"},
                                                        {"pinheadCash", "1200"},
                                                        {"expertCash", "1199"},
                                                        {"robotCash", "1198"},
                                                        {"userCash", "1200"},
                                                        {"potAmount", "3"},
                                                        {"expertStatus", "small blind"},
                                                        {"robotStatus", "big blind"},
                                                        {"userStatus", ""},
                                                        {"freakStatus", ""},
                                                        {"resultLine", ""},
                                                        {"smallBetAmount", "2"},
                                                        {"bigBetAmount", "4"}})
    EXPECT_EQ(text(label), shown) << label;
  // Deal stays disabled while the hand runs, and the other three buttons are enabled because the
  // user has the big blind of 2 to answer. That is also why the caption is Call and not Check.
  EXPECT_FALSE(button("dealButton")->isEnabled());
  for (const char* name : {"checkCallButton", "raiseButton", "foldButton"})
    EXPECT_TRUE(button(name)->isEnabled()) << name;
  EXPECT_EQ(button("checkCallButton")->text(), "Call");
  EXPECT_TRUE(window().options().isHidden());
  EXPECT_EQ(window().options().initialCashEdit()->text(), "1200");
  EXPECT_EQ(window().options().playUntilEdit()->text(), "600");
  EXPECT_EQ(window().options().levelList()->itemIndex(), 0);
  expectWidgetsShowState("start-up");
  // The starting cash must be in the text of the settings file too, not just in the panel's edit;
  // find gives npos when it is missing.
  EXPECT_NE(settingsFile().find("initial=1200"), std::string::npos);
}

TEST_F(WindowTest, WindowStartsAtItsSmallestSizeWithThreeMenuCommandsFirst) {
  EXPECT_EQ(window().windowTitle(), "Texas hold'em");
  EXPECT_EQ(window().table().size(), QSize(kTableWidth, kTableHeight));
  EXPECT_EQ(window().size(), window().minimumSizeHint()) << "today's size is the smallest";
  EXPECT_TRUE(window().windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window().windowFlags() & Qt::WindowMinimizeButtonHint);
  // The game's three commands come first, without drop-downs; menus added later follow them.
  QStringList captions;
  const QList<QAction*> actions = window().menuBar()->actions();
  // Stops here when there are fewer than three actions, as mid(0, 3) would quietly return a
  // shorter list.
  ASSERT_GE(actions.size(), 3);
  for (QAction* action : actions.mid(0, 3)) {
    captions << action->text();
    EXPECT_EQ(action->menu(), nullptr) << "no drop-down under " << action->text().toStdString();
  }
  EXPECT_EQ(captions, QStringList({"New game", "Options", "About"}));
}

TEST_F(WindowTest, TheTahomaFaceIsUsedWhenItIsInstalled) {
  // Without this font file the family would be another one, so the test is reported as skipped and
  // not as failed.
  if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) GTEST_SKIP() << "no fonts-wine";
  EXPECT_TRUE(tableFontIsTahoma());
  EXPECT_EQ(tableFontFamily(), "Tahoma");
}

TEST_F(WindowTest, EveryControlHasAnAccessibleName) {
  for (QWidget* widget : window().findChildren<QWidget*>()) {
    // qobject_cast gives null for a widget of another type, so plain containers are passed over.
    // findChildren searches all levels and returns hidden widgets as well.
    const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                         qobject_cast<QLabel*>(widget) != nullptr ||
                         qobject_cast<QLineEdit*>(widget) != nullptr ||
                         qobject_cast<RadioGroup*>(widget) != nullptr;
    // An example is the button that a menu bar shows when its entries do not fit.
    if (!control || widget->objectName().startsWith("qt_")) continue;  // Qt's own parts
    EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
  }
}

TEST_F(WindowTest, ScreenReadersReadTheStatusWithItsLabel) {
  auto* robot = find<QLabel>("robotStatus");
  // Qt keeps ownership of the interface, so it is not deleted here.
  QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(robot);
  ASSERT_NE(readable, nullptr);
  EXPECT_EQ(readable->text(QAccessible::Name), "Robot's status: big blind");
  // The fold changes the status text, and the name that is read out must follow it.
  click("foldButton");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(find<QLabel>("userStatus"))->text(QAccessible::Name),
      "Your status: you fold");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(button("checkCallButton"))->text(QAccessible::Name),
      button("checkCallButton")->text());
}

// The options controls that start-up selects from the settings file.
struct StartCase {
  const char* name;
  const char* ini;
  // The expected item indexes in the two lists, -1 when no item is selected.
  int background, cardback;
};

// A stored value need not equal its index: card back 53 is item 1. A key left out selects item 0,
// while a value that matches no item, such as color 9, selects none instead of falling back to 0.
constexpr StartCase kStartCases[] = {
    {"defaults", "", 0, 0},
    {"bricks and palm tree", "[Background]\nColor=1\n[Card]\nback=53\n", 1, 1},
    {"wood", "[Background]\nColor=3\n", 3, 0},
    {"out of range", "[Background]\nColor=9\n[Card]\nback=7\n", -1, -1},
};

class WindowStartSettingsTest : public WindowTest {
protected:
  // Left empty so that the fixture's own SetUp does not run: the test starts a window for each
  // row, with that row's settings.
  void SetUp() override {}
};

TEST_F(WindowStartSettingsTest, RadioGroupsShowTheStoredChoices) {
  for (const StartCase& c : kStartCases) {
    SCOPED_TRACE(c.name);
    // Nothing stored by the row before may show up: "wood" names no card back and expects 0, not
    // the 1 of the palm tree row.
    QFile::remove(dir_.filePath("holdem.ini"));
    start(c.ini);
    EXPECT_EQ(window().options().backgroundList()->itemIndex(), c.background);
    EXPECT_EQ(window().options().cardBackList()->itemIndex(), c.cardback);
    window_.reset();
  }
}

TEST(WindowFirstFrame, TheFirstPaintRedrawsThePictureAtTheScreensRatioAndIsAnnounced) {
  QTemporaryDir dir;
  // Declared after the directory, so the window and its settings are destroyed before the
  // directory is removed.
  MainWindow window(std::make_unique<IniSettings>(dir.filePath("holdem.ini").toStdString()));
  // Connected before show(), as the signal comes once and a later spy could miss it.
  QSignalSpy painted(&window.table(), &TableView::firstPainted);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The paint may already have happened while waiting for the exposure; wait() would then time
  // out, so the count is looked at first.
  EXPECT_TRUE(painted.count() == 1 || painted.wait());
  EXPECT_EQ(window.table().picture().devicePixelRatio(), window.table().devicePixelRatioF());
  // Asks for a second paint and lets the event loop run for 20 ms; the count must stay at 1.
  window.table().update();
  QTest::qWait(20);
  EXPECT_EQ(painted.count(), 1) << "announced once";
}

TEST(WindowStartFailure, UnwritableSettingsShowTheErrorAndOpenNoWindow) {
  // Created before the call, because the error box opens during openMainWindow.
  ModalWatcher watcher;
  auto settings = std::make_unique<MemorySettings>();
  // Set before the move, which leaves this pointer null.
  settings->failWrites = true;
  EXPECT_EQ(openMainWindow(std::move(settings)), nullptr);
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].text, "Unable to write to holdem.ini");
  EXPECT_EQ(watcher.seen[0].caption, "Error");
}

}  // namespace
}  // namespace holdem::ui::testing
