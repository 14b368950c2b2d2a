/*
 * Checks how a classic match begins, from stored settings or through New game, and how the user's
 * bets mark a loose bettor. The StartUp tests build their own table, desktop and settings and call
 * startUp on them, while the GameTest ones act on the table, desk and settings of their fixture.
 * Replies are queued in desk.answers before the call that asks for them. Results are read from the
 * table state and also from the texts derived from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/deal.h"
#include "classic/match.h"
#include "classic/user_actions.h"
#include "core/hand_steps.h"
#include "errors.h"
#include "present/options_shown.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_settings.h"

namespace holdem {
namespace {

using testing::ClassicDesk;
using testing::GameTest;

TEST(StartUp, FirstStartWritesEveryKeyWithItsDefault) {
  TableState ts;
  ClassicDesk desk;
  RecordingSettings settings;
  startUp(ts, desk, settings);
  // Order counts as well as content: the writes are compared with this list index by index, after
  // the size check that keeps the loop inside both.
  const std::vector<std::string> keys = {"Color",   "freak",  "player", "geek",  "master",  "champ",
                                         "pinhead", "expert", "robot",  "until", "initial", "back"};
  ASSERT_EQ(settings.writes.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(settings.writes[i].key, keys[i]);
  EXPECT_EQ(ts.cardBackImage, 52);
  const OptionsShown shown = optionsAtStartUp(ts);
  EXPECT_EQ(shown.cardBackItem, 0);
  EXPECT_EQ(shown.backgroundItem, 0);
  EXPECT_EQ(shown.levelItem, 0);
}

TEST(StartUp, HandEditedValues) {
  // Robot broke from the start, the user broke, and out-of-range pictures.
  TableState ts;
  ClassicDesk desk;
  RecordingSettings settings;
  settings.values["cash/robot"] = 0;
  settings.values["cash/player"] = -5;
  settings.values["card/back"] = 1000000;
  settings.values["background/color"] = -1;
  startUp(ts, desk, settings);
  EXPECT_EQ(ts.cash[Robot], 0) << "posts no big blind";
  EXPECT_EQ(ts.outCount, 1) << "only Robot: the user is dealt in without cash";
  EXPECT_EQ(ts.sitsOut[You], 0);
  // The pot is 1 + 2 even though Robot has no cash to pay the big blind.
  EXPECT_EQ(ts.pot, 3);
  EXPECT_TRUE(ts.actions.checkOrCall && ts.actions.raise && ts.actions.fold);
  const OptionsShown shown = optionsAtStartUp(ts);
  EXPECT_EQ(shown.cardBackItem, -1) << "no back item matches";
  EXPECT_EQ(shown.backgroundItem, -1);
}

TEST(StartUp, UnwritableSettingsRaise) {
  TableState ts;
  ClassicDesk desk;
  RecordingSettings settings;
  settings.failWrites = true;
  settings.path = "/some/where/holdem.ini";
  // The message is checked along with the type, so the error is caught here, and FAIL covers a
  // startUp that returns normally.
  try {
    startUp(ts, desk, settings);
    FAIL() << "expected an error";
  } catch (const SettingsWriteError& e) {
    EXPECT_STREQ(e.what(), "Unable to write to /some/where/holdem.ini");
  }
}

TEST_F(GameTest, NewGameAnsweredNoOnlyReseeds) {
  userCheckOrCall(ts, desk);
  const TableState before = ts;
  desk.clock = 99;
  desk.answers = {false};
  startNewMatch(ts, desk, "1200");
  ASSERT_EQ(desk.questions.size(), 1u);
  EXPECT_EQ(desk.questions[0].text, "Are you sure?");
  EXPECT_EQ(desk.questions[0].caption, "New game");
  EXPECT_EQ(ts.cash, before.cash);
  EXPECT_EQ(ts.stage, before.stage);
  EXPECT_EQ(texts().status[Expert], tableTexts(before).status[Expert]);
  // The expected state comes from seeding a second generator with 99, the desk's clock, so the
  // reseeding happens even though the answer was no.
  Random seeded;
  seeded.seed(99);
  EXPECT_EQ(ts.random.state, seeded.state);
}

TEST_F(GameTest, NewGameAnsweredYesDealsAFreshMatch) {
  deal();  // one Deal: the blind has moved on
  ts.status[Geek].highlighted = true;
  const int dealt = ts.handsDealt;
  desk.answers = {true};
  desk.clearLog();
  // Earlier writes are dropped here so that the check below sees only what New game itself stores.
  settings.writes.clear();
  startNewMatch(ts, desk, "1500");
  EXPECT_EQ(ts.initialCash, 1500);
  EXPECT_EQ(ts.blindSeat, 1);
  // Both blinds are paid from the new cash: 1500 - 1 for Expert and 1500 - 2 for Robot.
  EXPECT_EQ(ts.cash[Expert], 1499);
  EXPECT_EQ(ts.cash[Robot], 1498);
  EXPECT_EQ(ts.cash[You], 1500);
  EXPECT_EQ(ts.pot, 3);
  EXPECT_EQ(ts.handsDealt, dealt);
  EXPECT_TRUE(texts().yellow[Geek]) << "colours stay until the next action";
  EXPECT_EQ(texts().result, "");
  EXPECT_TRUE(settings.writes.empty()) << "New game writes no settings";
  EXPECT_EQ(desk.cleared.size(), 8u);
  EXPECT_EQ(desk.drawCount(), 2) << "two deals; the second one's cards are played";
}

TEST_F(GameTest, NewGameWithTextThatIsNotANumber) {
  desk.answers = {true};
  const auto cash = ts.cash;
  try {
    startNewMatch(ts, desk, "12x");
    FAIL() << "expected an error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'12x' is not a valid integer value");
  }
  EXPECT_EQ(ts.cash, cash);
}

TEST_F(GameTest, NewGameTakesValuesTheOptionsWouldRefuse) {
  desk.answers = {true};
  // Zero is far below the 100 that the options demand, yet it is taken here. The seven opponents
  // are then out for lack of cash, while the user is dealt in regardless.
  startNewMatch(ts, desk, "0");
  EXPECT_EQ(ts.outCount, 7) << "every opponent, not the user";
  EXPECT_EQ(ts.pot, 3);
  deal();
  ASSERT_FALSE(desk.messages.empty());
  EXPECT_EQ(desk.messages.back().text, "You lose!");
}

TEST_F(GameTest, LooseBettorFollowsTheUsersRaises) {
  // userBetTotal / (handsDealt + 1) of 4 or more marks a loose bettor.
  ts.handsDealt = 1;
  ts.userBetTotal = 4;
  // The bet is added before the division: 4 + 4 is 8, and 8 / (1 + 1) is 4, which just reaches the
  // limit.
  noteUserBet(ts, 4);
  EXPECT_EQ(ts.looseBettor, 1);
  ts.handsDealt = 2;
  noteUserBet(ts, 0);
  EXPECT_EQ(ts.looseBettor, 0) << "8 / 3 is 2";
}

}  // namespace
}  // namespace holdem
