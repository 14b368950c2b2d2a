// The options panel: shown and hidden, its layout, and each control running its handler with
// the messages and settings writes the game makes.
#include <QRadioButton>
#include <QToolButton>

#include "ui/options/radio_group.h"
#include "ui/options/up_down.h"
#include "ui/table/layout.h"
#include "ui/table/table_view.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

// Each test begins with the panel open, so the first optionsAction a test triggers hides it.
class OptionsTest : public WindowTest {
protected:
  // The base goes first because it makes the window in which menu() looks for the action.
  void SetUp() override {
    WindowTest::SetUp();
    menu("optionsAction")->trigger();
  }
  OptionsPanel& panel() { return window().options(); }

  // Types text into an edit box and presses the Enter button beside it; returns the messages.
  std::vector<ModalWatcher::Seen> enter(QLineEdit* box, const char* button, const char* typed) {
    // Must exist before the click: a modal box holds the click until it is closed, and the
    // watcher's timer is what closes it. With no scripted answers, a box without a Yes button gets
    // OK.
    ModalWatcher watcher;
    box->setText(typed);
    click(button);
    return watcher.seen;
  }
};

// The panel is opened again before the close button and before Escape, so each of the three ways
// to hide it is tried on an open panel. The last Escape finds it already hidden.
TEST_F(OptionsTest, OptionsTogglesThePanelAndCloseOrEscapeHideIt) {
  EXPECT_FALSE(panel().isHidden());
  menu("optionsAction")->trigger();
  EXPECT_TRUE(panel().isHidden());
  menu("optionsAction")->trigger();
  click("closeOptions");
  EXPECT_TRUE(panel().isHidden());
  menu("optionsAction")->trigger();
  QTest::keyClick(&window(), Qt::Key_Escape);
  EXPECT_TRUE(panel().isHidden());
  QTest::keyClick(&window(), Qt::Key_Escape);
  EXPECT_TRUE(panel().isHidden()) << "Escape does not open it";
}

// Compares the built widgets with the kOptionControls table by object name, parent and position.
// Positions are relative to the parent, so a control moved to another parent fails even if its
// numbers agree.
TEST_F(OptionsTest, ControlsSitAtTheirPlacesAndThePanelCoversTheMiddleOfTheTable) {
  EXPECT_EQ(panel().geometry(), QRect(kOptionsPanel.left, kOptionsPanel.top, kOptionsPanel.width,
                                      kOptionsPanel.height));
  EXPECT_EQ(panel().parentWidget(), &window().table());
  for (const ControlRow& row : kOptionControls) {
    SCOPED_TRACE(std::string(row.name));
    auto* control = panel().findChild<QWidget*>(QString::fromStdString(std::string(row.name)));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), row.parent);
    EXPECT_EQ(control->pos(), QPoint(row.box.left, row.box.top));
    // A row of width 0 gives no size, and its control is checked for its place alone.
    if (row.box.width > 0) {
      EXPECT_EQ(control->size(), QSize(row.box.width, row.box.height));
    }
  }
  EXPECT_EQ(panel().palette().color(QPalette::Window), QColor(192, 192, 192));
  // The push buttons lie below the panel and stay usable.
  EXPECT_FALSE(panel().geometry().intersects(button("foldButton")->geometry()));
  click("foldButton");
  EXPECT_EQ(text("userStatus"), "you fold");
}

struct EntryCase {
  const char* typed;
  const char* message;
  bool accepted;
};

// Both limits are themselves accepted: 100 and 1000000 pass, while 99 and 1000001 are off limits.
// Text that is no whole number gets the other message. A leading space is allowed and a trailing
// one is not. The rows run in this order in one window, so an accepted amount is still in force
// when the next row starts.
constexpr EntryCase kCashCases[] = {
    {"abc", "Invalid value", false},
    {"", "Invalid value", false},
    {"500 ", "Invalid value", false},
    {"5e2", "Invalid value", false},
    {"99", "the value is off limits", false},
    {"1000001", "the value is off limits", false},
    {"100", "New initial cash value confirmation", true},
    {" 500", "New initial cash value confirmation", true},
    {"1000000", "New initial cash value confirmation", true},
};

constexpr char kAcceptedRange[] = "Enter a whole number from 100 to 1000000";

// A title bar shows the caption beside the window's icon and its three buttons, which common
// themes draw 32 pixels wide or more.
constexpr int kTitleBarButtons = 4;
constexpr int kTitleBarButtonWidth = 32;
// The least width at which a box shows its whole caption: the text's width in the window's font
// plus 4 * 32 = 128 pixels.
int widthForCaption(const QWidget& window, const std::string& caption) {
  return QFontMetrics(window.font()).horizontalAdvance(QString::fromStdString(caption)) +
         kTitleBarButtons * kTitleBarButtonWidth;
}

// A refused entry must leave the cash shown as it was before that row; an accepted one must reach
// all eight players' labels and the settings file.
TEST_F(OptionsTest, InitialCashEnterShowsItsMessageAndSetsEveryCashOnAcceptance) {
  for (const EntryCase& c : kCashCases) {
    SCOPED_TRACE(std::string("typed '") + c.typed + "'");
    const std::string before = text("freakCash");
    const auto seen = enter(panel().initialCashEdit(), "initialCashEnter", c.typed);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, c.message);
    EXPECT_EQ(seen[0].caption, "Options");
    EXPECT_EQ(seen[0].informative, c.accepted ? "" : kAcceptedRange);
    EXPECT_GE(seen[0].width, widthForCaption(window(), seen[0].caption));
    if (!c.accepted) {
      EXPECT_EQ(text("freakCash"), before);
      continue;
    }
    // Taken from the state because the typed text can differ from what the labels show, as " 500"
    // does by its space.
    const std::string value = std::to_string(ts().initialCash);
    for (const char* label : {"userCash", "freakCash", "geekCash", "masterCash", "champCash",
                              "pinheadCash", "expertCash", "robotCash"})
      EXPECT_EQ(text(label), value) << label;
    EXPECT_NE(settingsFile().find("initial=" + value), std::string::npos);
  }
}

// The window starts without a settings file, so 600 is the default margin. The refusal comes
// first, to show that default untouched before 800 replaces it.
TEST_F(OptionsTest, UntilEnterShowsItsMessageAndKeepsTheMarginOnRefusal) {
  const auto refused = enter(panel().playUntilEdit(), "playUntilEnter", "99");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].text, "the value is off limits");
  EXPECT_EQ(refused[0].informative, kAcceptedRange);
  EXPECT_EQ(ts().untilMargin, 600);
  EXPECT_EQ(panel().playUntilEdit()->text(), "99") << "the box keeps the rejected text";

  const auto accepted = enter(panel().playUntilEdit(), "playUntilEnter", "800");
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_EQ(accepted[0].text, "New until value confirmation");
  EXPECT_EQ(ts().untilMargin, 800);
  EXPECT_NE(settingsFile().find("until=800"), std::string::npos);
}

// The small bet moves by 2 a click and the big bet is twice the small. Four clicks up reach 10 and
// 20, and the fifth changes nothing. The click down then gives 8 and 16 at once, so the click past
// the limit was not counted.
TEST_F(OptionsTest, TheArrowsStepTheBetsBetweenOneAndFive) {
  struct Step {
    bool up;
    const char* small;
    const char* big;
  };
  constexpr Step kSteps[] = {{true, "4", "8"},   {true, "6", "12"},  {true, "8", "16"},
                             {true, "10", "20"}, {true, "10", "20"}, {false, "8", "16"}};
  int n = 0;
  for (const Step& step : kSteps) {
    SCOPED_TRACE("click " + std::to_string(++n));
    UpDown* upDown = panel().limitArrows();
    QTest::mouseClick(step.up ? upDown->upArrow() : upDown->downArrow(), Qt::LeftButton);
    EXPECT_EQ(text("smallBetAmount"), step.small);
    EXPECT_EQ(text("bigBetAmount"), step.big);
    EXPECT_EQ(std::to_string(ts().smallBet), step.small);
  }
}

// The images are held by value, and QImage copies on write, so they keep the old pixels to compare
// with after the table is redrawn.
TEST_F(OptionsTest, BackgroundAndCardBackRepaintAndAreStored) {
  const QImage before = window().table().picture().image();
  QTest::mouseClick(panel().backgroundList()->item(1), Qt::LeftButton);  // "Bricks"
  EXPECT_EQ(ts().backgroundIndex, 1);
  EXPECT_NE(settingsFile().find("Color=1"), std::string::npos);
  EXPECT_NE(window().table().picture().image(), before) << "the new tile shows at once";

  const QImage bricks = window().table().picture().image();
  QTest::mouseClick(panel().cardBackList()->item(1), Qt::LeftButton);  // "Palm tree"
  // The state and the file hold the number of the back's picture, not its place in the list: item
  // 1 is 53. For the background, item 1 is stored as 1.
  EXPECT_EQ(ts().cardBackImage, 53);
  EXPECT_NE(settingsFile().find("back=53"), std::string::npos);
  EXPECT_NE(window().table().picture().image(), bricks) << "face-down cards show the new back";

  // A click on the item already selected changes nothing and writes nothing.
  const std::string file = settingsFile();
  QTest::mouseClick(panel().cardBackList()->item(1), Qt::LeftButton);
  EXPECT_EQ(settingsFile(), file);
}

// Choosing a level leaves the threshold at 100 for the hand in play. The fold lets that hand
// finish so that Deal can be clicked, and the deal then reads the list and sets 20.
TEST_F(OptionsTest, TheAiLevelIsReadAtTheNextDeal) {
  QTest::mouseClick(panel().levelList()->item(3), Qt::LeftButton);  // "Genius"
  EXPECT_EQ(ts().levelThreshold, 100) << "the level has no handler of its own";
  click("foldButton");
  click("dealButton");
  EXPECT_EQ(ts().levelThreshold, 20);
}

}  // namespace
}  // namespace holdem::ui::testing
