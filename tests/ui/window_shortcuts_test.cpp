// The keys of the four buttons: each acts like a click while its button is enabled and does
// nothing while it is disabled; typing in the options panel keeps its keys.
#include <QRadioButton>

#include "ui/options/radio_group.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

TEST_F(WindowTest, KeysOfDisabledButtonsDoNothing) {
  ASSERT_FALSE(button("dealButton")->isEnabled());
  QTest::keyClick(&window(), Qt::Key_D);
  EXPECT_EQ(ts().handsDealt, 0);

  QTest::keyClick(&window(), Qt::Key_F);  // the fold disables Check/Call, Raise and Fold
  ASSERT_EQ(text("userStatus"), "you fold");
  const std::string pot = text("potAmount"), cash = text("userCash");
  for (Qt::Key key : {Qt::Key_C, Qt::Key_Space, Qt::Key_R, Qt::Key_F}) {
    QTest::keyClick(&window(), key);
    EXPECT_EQ(text("potAmount"), pot) << QKeySequence(key).toString().toStdString();
    EXPECT_EQ(text("userCash"), cash);
    EXPECT_EQ(text("userStatus"), "you fold");
  }
}

// Each key pressed on a fresh first hand, where the user has the big blind to answer.
struct KeyCase {
  const char* name;
  Qt::Key key;
  bool foldFirst;  // Deal needs a finished hand
};

constexpr KeyCase kKeyCases[] = {
    {"C calls", Qt::Key_C, false},  {"Space calls", Qt::Key_Space, false},
    {"R raises", Qt::Key_R, false}, {"F folds", Qt::Key_F, false},
    {"D deals", Qt::Key_D, true},
};

class WindowKeyTest : public WindowTest {
protected:
  void SetUp() override {}
};

TEST_F(WindowKeyTest, KeysActLikeClicksWhileTheButtonIsEnabled) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    QFile::remove(dir_.filePath("holdem.ini"));
    start();
    if (c.foldFirst) click("foldButton");
    QTest::keyClick(&window(), c.key);
    expectWidgetsShowState(c.name);
    switch (c.key) {
      case Qt::Key_D:
        EXPECT_EQ(ts().handsDealt, 1);
        break;
      case Qt::Key_F:
        EXPECT_EQ(text("userStatus"), "you fold");
        break;
      default:
        EXPECT_NE(text("userCash"), "1200") << "the bet is paid";
    }
    window_.reset();
  }
}

TEST_F(WindowTest, TooltipsNameTheKeysAndCaptionsStayPlain) {
  struct Tip {
    const char* button;
    const char* caption;
    const char* key;
  };
  constexpr Tip kTips[] = {{"dealButton", "Deal", "(D)"},
                           {"checkCallButton", "Call", "(C or Space)"},
                           {"raiseButton", "Raise", "(R)"},
                           {"foldButton", "Fold", "(F)"}};
  for (const Tip& tip : kTips) {
    EXPECT_EQ(button(tip.button)->text(), tip.caption);
    EXPECT_TRUE(button(tip.button)->toolTip().endsWith(tip.key)) << tip.button;
  }
}

TEST_F(WindowTest, TypingInTheOptionsPanelKeepsItsKeys) {
  QTest::keyClick(&window(), Qt::Key_F);
  menu("optionsAction")->trigger();
  QLineEdit* money = window().options().initialCashEdit();
  money->setFocus();
  money->clear();
  QTest::keyClicks(money, "d c");
  EXPECT_EQ(money->text(), "d c");
  EXPECT_EQ(ts().handsDealt, 0) << "typing D does not deal";

  QRadioButton* genius = window().options().levelList()->item(3);
  genius->setFocus();
  QTest::keyClick(genius, Qt::Key_Space);
  EXPECT_TRUE(genius->isChecked()) << "Space selects the focused item";
}

}  // namespace
}  // namespace holdem::ui::testing
