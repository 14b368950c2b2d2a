/*
 * Checks the classic options: initial cash, the until margin, the betting limit, the background
 * and the card back. Typed values are converted and range-checked, and the outcome is told in a
 * message box; accepted ones are stored in the settings and applied to the table. The betting
 * limit is given neither desk nor settings, so it changes the table alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "classic/deal.h"
#include "classic/options.h"
#include "classic/user_actions.h"
#include "errors.h"
#include "tests/support/game_fixture.h"

namespace holdem {
namespace {

using testing::GameTest;

TEST_F(GameTest, EnterChecksTheInitialCash) {
  struct Case {
    const char* text;
    const char* message;  // the first box shown
    bool accepted;
  };
  // 100 and 1000000 are the ends of the accepted range, and 99 and 1000001 lie just outside it. A
  // blank before the number is accepted, a blank after it is not.
  constexpr Case kCases[] = {
      {"100", "New initial cash value confirmation", true},
      {"1000000", "New initial cash value confirmation", true},
      {" 500", "New initial cash value confirmation", true},
      {"99", "the value is off limits", false},
      {"1000001", "the value is off limits", false},
      {"500 ", "Invalid value", false},
      {"5e2", "Invalid value", false},
      {"", "Invalid value", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    // The framework runs SetUp once per test, so it is repeated for each row. Without it, messages
    // and writes would pile up and the counts of 1 would fail from the second row on.
    SetUp();
    const auto cash = ts.cash;
    applyInitialCash(ts, desk, settings, c.text);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, c.message);
    EXPECT_EQ(desk.messages[0].caption, "Options");
    if (c.accepted) {
      ASSERT_EQ(settings.writes.size(), 1u);
      EXPECT_EQ(settings.writes[0].key, "initial");
      EXPECT_EQ(ts.cash[Robot], ts.initialCash);
      EXPECT_EQ(texts().cash[Robot], std::to_string(ts.initialCash));
    } else {
      EXPECT_TRUE(settings.writes.empty());
      EXPECT_EQ(ts.cash, cash);
    }
  }
}

TEST_F(GameTest, EnterInTheMiddleOfAHandKeepsThePot) {
  userCheckOrCall(ts, desk);
  const int pot = ts.pot;
  applyInitialCash(ts, desk, settings, "5000");
  // Each seat is set to the new amount outright, so chips already bet are not deducted and the pot
  // comes on top.
  for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(ts.cash[seat], 5000) << seat;
  EXPECT_EQ(ts.pot, pot);
}

TEST_F(GameTest, EnterKeepsSeatsDealtOutOfTheHandOut) {
  // Robot had no cash at this deal: cash from Enter must not bring him into the hand, or the
  // other six folds would count him twice and hand the user a pot that is still contested.
  ts.cash[Robot] = 0;
  ts.blindSeat = 2;
  deal();
  // Makes sure that Robot really was left out of this deal; otherwise the checks below would prove
  // nothing.
  ASSERT_EQ(ts.sitsOut[Robot], 1);
  applyInitialCash(ts, desk, settings, "1200");
  EXPECT_EQ(ts.folded[Robot], 1);
  EXPECT_EQ(ts.outCount, 1);
  EXPECT_EQ(ts.sitsOut[Expert], 0);
  EXPECT_EQ(ts.folded[Expert], 0);
}

TEST_F(GameTest, EnterBetweenHandsFoldsNobody) {
  ts.cash[Robot] = 0;
  ts.blindSeat = 2;
  deal();
  userFold(ts, desk);  // the hand is over
  applyInitialCash(ts, desk, settings, "1200");
  // With no hand in progress there is nothing to keep Robot out of, so the new cash leaves the
  // folded flag clear.
  EXPECT_EQ(ts.folded[Robot], 0);
}

// Shows the order of the steps: the new initial cash is set first, then written, and the seats are
// paid last. A failed write therefore leaves 700 in initialCash and the old cash at the seats.
TEST_F(GameTest, EnterThatCannotWriteStopsBeforeTheCash) {
  settings.failWrites = true;
  const auto cash = ts.cash;
  EXPECT_THROW(applyInitialCash(ts, desk, settings, "700"), SettingsWriteError);
  EXPECT_EQ(ts.initialCash, 700);
  EXPECT_EQ(ts.cash, cash);
}

TEST_F(GameTest, UntilMargin) {
  applyPlayUntil(ts, desk, settings, "50");
  // The refused 50 leaves the earlier margin in place.
  EXPECT_EQ(ts.untilMargin, 600);
  EXPECT_EQ(desk.messages.back().text, "the value is off limits");
  applyPlayUntil(ts, desk, settings, "900");
  EXPECT_EQ(ts.untilMargin, 900);
  EXPECT_EQ(desk.messages.back().text, "New until value confirmation");
  EXPECT_EQ(settings.writes.back().key, "until");
}

TEST_F(GameTest, BettingLimitSteps) {
  for (int step = 1; step <= 5; ++step) {
    applyBettingLimit(ts, step);
    EXPECT_EQ(ts.smallBet, 2 * step);
    EXPECT_EQ(ts.bigBet, 4 * step);
    EXPECT_EQ(texts().smallBet, std::to_string(2 * step));
    EXPECT_EQ(texts().bigBet, std::to_string(4 * step));
  }
  // The hand must be over before the next deal. Step 5 made the bets 10 and 20, and the new blinds
  // are half the small bet and the whole of it.
  userFold(ts, desk);
  deal();
  EXPECT_EQ(ts.smallBlind, 5);
  EXPECT_EQ(ts.bigBlind, 10);
}

TEST_F(GameTest, BettingLimitOutsideTheStepsChangesNothing) {
  // 0 and 6 lie just outside the steps 1 to 5; the bets stay at the 2 and 4 of step 1.
  for (int step : {0, 6, -1}) {
    applyBettingLimit(ts, step);
    EXPECT_EQ(ts.smallBet, 2) << step;
    EXPECT_EQ(ts.bigBet, 4) << step;
  }
}

TEST_F(GameTest, BackgroundAndCardBackAreStoredAndDrawn) {
  applyBackground(ts, desk, settings, 1);
  EXPECT_EQ(ts.backgroundIndex, 1);
  EXPECT_EQ(desk.calls.back(), "redraw");
  EXPECT_EQ(settings.writes.back().key, "Color");
  EXPECT_EQ(settings.writes.back().value, 1);

  // Clears the earlier redraw, so that the first call seen below is the card back's own.
  desk.clearLog();
  applyCardBack(ts, desk, settings, 1);
  // The image number is kept and stored, not the item: item 0 is image 52, so item 1 is 53. The
  // background stores its index as it is.
  EXPECT_EQ(ts.cardBackImage, 53);
  EXPECT_EQ(desk.calls.front(), "drawTable");
  EXPECT_EQ(settings.writes.back().key, "back");
  EXPECT_EQ(settings.writes.back().value, 53);
}

TEST_F(GameTest, NoBackgroundItemChangesNothing) {
  // -1 is the item shown when a stored value matches no choice, so it must not be written back as
  // if it had been chosen.
  applyBackground(ts, desk, settings, -1);
  EXPECT_EQ(ts.backgroundIndex, 0);
  EXPECT_TRUE(desk.calls.empty());
  EXPECT_TRUE(settings.writes.empty());
}

}  // namespace
}  // namespace holdem
