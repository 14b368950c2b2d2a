// The four push buttons and "New game" through real clicks: after every handler the widgets
// show the display state, and a handler's error is shown while play goes on.
#include "settings/memory_settings.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

// The user posts no blind in the opening hand, so the window shows this whole amount until the
// first bet is paid.
constexpr int kUserCash = 1200;

TEST_F(WindowTest, RaiseFoldDealAndCallEachShowTheGameAfterTheClick) {
  click("raiseButton");  // enabled at start-up
  expectWidgetsShowState("after Raise");
  EXPECT_NE(text("userCash"), std::to_string(kUserCash)) << "the raise is paid";

  if (button("foldButton")->isEnabled()) {  // unless every opponent folded to the raise
    click("foldButton");
    expectWidgetsShowState("after Fold");
    EXPECT_EQ(text("userStatus"), "you fold");
    for (const char* name : {"checkCallButton", "raiseButton", "foldButton"})
      EXPECT_FALSE(button(name)->isEnabled()) << name;
  }
  // Holds on both paths: the hand is over for the user after a fold, and over for everyone if all
  // opponents folded to the raise.
  EXPECT_TRUE(button("dealButton")->isEnabled());

  click("dealButton");
  expectWidgetsShowState("after Deal");
  // The opening hand is not counted, so the second hand brings the counter to 1.
  EXPECT_EQ(ts().handsDealt, 1);
  EXPECT_FALSE(button("dealButton")->isEnabled());
  EXPECT_EQ(text("resultLine"), "");
  EXPECT_EQ(text("userStatus"), "big blind") << "the second hand's big blind is the user";

  // Read before the click because the user may only be checking, which adds nothing; hence "not
  // less" below instead of "greater".
  const std::int32_t potBefore = ts().pot;
  click("checkCallButton");
  expectWidgetsShowState("after Check/Call");
  EXPECT_GE(ts().pot, potBefore);
}

TEST_F(WindowTest, AHandPlayedToItsEndLeavesTheResultAndDealEnabled) {
  ModalWatcher watcher;  // a match that ends says so in a box
  constexpr int kMostClicks = 40;
  // The limit turns a hand that never finishes into a failed expectation after the loop instead of
  // an endless test.
  for (int i = 0; i < kMostClicks && !button("dealButton")->isEnabled(); ++i) {
    // While Deal is disabled the user must have a move, otherwise play would be stuck.
    ASSERT_TRUE(button("checkCallButton")->isEnabled());
    click("checkCallButton");
    expectWidgetsShowState("after click " + std::to_string(i + 1));
  }
  EXPECT_TRUE(button("dealButton")->isEnabled());
  EXPECT_FALSE(button("checkCallButton")->isEnabled());
  EXPECT_EQ(ts().stage, Stage::Showdown);
  EXPECT_FALSE(text("resultLine").empty());
}

TEST_F(WindowTest, NewGameAsksAndOnlyYesRestartsTheMatch) {
  // Folding leaves a status text that marks the old hand: it must survive No and be gone after
  // Yes.
  click("foldButton");
  ModalWatcher watcher;
  watcher.answers = {QMessageBox::No, QMessageBox::Yes};
  // Only typed, never entered with its own button, so New game has to read the field itself.
  window().options().initialCashEdit()->setText("1500");

  menu("newGameAction")->trigger();
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].text, "Are you sure?");
  EXPECT_EQ(watcher.seen[0].caption, "New game");
  EXPECT_EQ(text("userStatus"), "you fold") << "No changes nothing";

  menu("newGameAction")->trigger();
  expectWidgetsShowState("after New game");
  EXPECT_EQ(text("userCash"), "1500");
  // Robot posts the big blind of 2 from the new cash: 1500 - 2 = 1498.
  EXPECT_EQ(text("robotCash"), "1498");
  EXPECT_EQ(text("userStatus"), "");
  EXPECT_FALSE(button("dealButton")->isEnabled());
}

TEST_F(WindowTest, EnterAndEscapeAnswerTheMessageBoxes) {
  ModalWatcher watcher;
  watcher.keys = {Qt::Key_Escape, Qt::Key_Return};
  click("foldButton");
  menu("newGameAction")->trigger();
  EXPECT_EQ(text("userStatus"), "you fold") << "Escape answers No";
  menu("newGameAction")->trigger();
  EXPECT_EQ(text("userStatus"), "") << "Enter answers Yes";

  // The keys are used up one per box, so two more are queued; the list of seen boxes keeps
  // growing, and 2 + 2 gives the 4 expected below.
  watcher.keys = {Qt::Key_Escape, Qt::Key_Return};
  menu("optionsAction")->trigger();
  window().options().initialCashEdit()->setText("x");
  click("initialCashEnter");
  click("initialCashEnter");
  ASSERT_EQ(watcher.seen.size(), 4u) << "each key closed its box";
  EXPECT_EQ(watcher.seen[3].text, "Invalid value");
}

TEST_F(WindowTest, NewGameWithANonNumberShowsTheConversionError) {
  ModalWatcher watcher;
  watcher.answers = {QMessageBox::Yes};
  window().options().initialCashEdit()->setText("lots");
  menu("newGameAction")->trigger();
  // The question comes first and the error second, so the error is at index 1.
  ASSERT_EQ(watcher.seen.size(), 2u);
  EXPECT_EQ(watcher.seen[1].text, "'lots' is not a valid integer value");
  EXPECT_EQ(watcher.seen[1].caption, "Error");
  EXPECT_EQ(text("userCash"), std::to_string(kUserCash));
  expectWidgetsShowState("after the error");
}

// A window on settings held in memory, whose writes can be made to fail.
class WindowMemoryTest : public WindowTest {
protected:
  void SetUp() override {
    auto settings = std::make_unique<MemorySettings>();
    // The plain pointer has to be taken before the move below empties the unique_ptr.
    settings_ = settings.get();
    window_ = std::make_unique<MainWindow>(std::move(settings), WindowFiles{{}, {}, kTestClock});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  // Not owned: the settings were handed to the window, so use this only while the window lives.
  MemorySettings* settings_ = nullptr;
};

TEST_F(WindowMemoryTest, AFailedSettingsWriteIsShownAndPlayGoesOn) {
  click("foldButton");
  // Set only once the window is up and the hand folded, so that the deal is what meets the failing
  // write.
  settings_->failWrites = true;
  {
    ModalWatcher watcher;
    click("dealButton");  // every deal writes the background
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].text, "Unable to write to holdem.ini");
    EXPECT_EQ(watcher.seen[0].caption, "Error");
  }
  expectWidgetsShowState("after the failed deal");
  EXPECT_TRUE(button("dealButton")->isEnabled()) << "the deal stopped at the write";

  // Deal stayed enabled after the error, so the same click can be repeated and now starts a hand.
  settings_->failWrites = false;
  click("dealButton");
  expectWidgetsShowState("after the next deal");
  EXPECT_FALSE(button("dealButton")->isEnabled());
  EXPECT_TRUE(button("checkCallButton")->isEnabled());
}

}  // namespace
}  // namespace holdem::ui::testing
