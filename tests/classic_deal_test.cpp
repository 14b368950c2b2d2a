#include <gtest/gtest.h>

#include "classic/deal.h"
#include "present/options_shown.h"
#include "tests/support/game_fixture.h"

namespace holdem {
namespace {

using testing::GameTest;
using testing::kShuffleDraws;

TEST_F(GameTest, StartUpShowsTheFirstHand) {
  const TableTexts t = texts();
  EXPECT_EQ(ts.stage, Stage::PreFlop);
  EXPECT_EQ(ts.blindSeat, 1);
  EXPECT_EQ(ts.pot, 3);
  EXPECT_EQ(t.pot, "3");
  EXPECT_EQ(ts.toCall, 2);
  EXPECT_EQ(ts.cash[Expert], 1199);
  EXPECT_EQ(ts.cash[Robot], 1198);
  EXPECT_EQ(t.cash[Robot], "1198");
  EXPECT_EQ(t.status[Expert], "small blind");
  EXPECT_EQ(t.status[Robot], "big blind");
  EXPECT_EQ(ts.lastRaiser[Robot], 1);
  EXPECT_FALSE(t.deal.enabled);
  EXPECT_TRUE(t.checkOrCall.enabled && t.raise.enabled && t.fold.enabled);
  EXPECT_EQ(t.checkOrCall.caption, "Call");
  EXPECT_EQ(ts.handsDealt, 0);
  EXPECT_EQ(ts.looseBettor, 1);
  EXPECT_EQ(t.smallBet, "2");
  EXPECT_EQ(t.bigBet, "4");
  const OptionsShown shown = optionsAtStartUp(ts);
  EXPECT_EQ(shown.initialCashText, "1200");
  EXPECT_EQ(shown.untilText, "600");
}

TEST_F(GameTest, BigBlindRotatesThroughAllEightCodes) {
  // Only the user and the blinds have cash, and an opponent small blind has just its blind: after
  // the blinds nobody behind the big blind can answer, so every deal is a plain opening.
  struct Case {
    int code, smallBlind, bigBlind;
  };
  constexpr Case kCases[] = {{8, Robot, You},      {7, You, Freak},    {6, Freak, Geek},
                             {5, Geek, Master},    {4, Master, Champ}, {3, Champ, Pinhead},
                             {2, Pinhead, Expert}, {1, Expert, Robot}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    ts.cash.fill(0);
    ts.cash[You] = 100;
    ts.cash[c.bigBlind] = 100;
    if (c.smallBlind != You) ts.cash[c.smallBlind] = 1;
    deal();
    EXPECT_EQ(ts.blindSeat, c.code);
    EXPECT_EQ(ts.stageSeat, c.code);
    EXPECT_EQ(texts().status[c.smallBlind], "small blind");
    EXPECT_EQ(texts().status[c.bigBlind], "big blind");
    EXPECT_EQ(ts.cash[c.smallBlind], c.smallBlind == You ? 99 : 0);
    EXPECT_EQ(ts.cash[c.bigBlind], 98);
    EXPECT_EQ(ts.pot, 3);
    EXPECT_EQ(ts.toCall, 2);
    EXPECT_EQ(ts.outCount, c.smallBlind == You || c.bigBlind == You ? 6 : 5);
    EXPECT_EQ(ts.lastRaiser[c.bigBlind], c.bigBlind == You ? 0 : 1);
  }
  EXPECT_EQ(ts.handsDealt, 8);
}

TEST_F(GameTest, CodeOneLetsNobodyActBeforeTheUser) {
  ts.blindSeat = 2;
  const Random before = ts.random;
  deal();
  EXPECT_EQ(ts.blindSeat, 1);
  EXPECT_EQ(drawsSince(before), kShuffleDraws) << "the shuffle only";
  for (int seat = Freak; seat <= Pinhead; ++seat) EXPECT_EQ(texts().status[seat], "") << seat;
}

TEST_F(GameTest, CodeEightLetsAllSevenAnswerAndTakeATurn) {
  // Every opponent is left with cash 1 (Robot after his small blind): each answers the big blind
  // of 2 by folding, so no turn acts.
  ts.cash.fill(1);
  ts.cash[Robot] = 2;
  ts.cash[You] = 100;
  const Random before = ts.random;
  deal();
  EXPECT_EQ(ts.blindSeat, 8);
  EXPECT_EQ(drawsSince(before), kShuffleDraws + 7 * 2) << "two draws per answer";
  for (int seat = Freak; seat <= Robot; ++seat) EXPECT_EQ(ts.folded[seat], 1) << seat;
  EXPECT_EQ(texts().result, "you win    ") << "the seventh fold hands the user the pot";
  EXPECT_EQ(ts.cash[You], 100 - 2 + 3);
  EXPECT_TRUE(ts.actions.deal);
  EXPECT_FALSE(ts.actions.checkOrCall || ts.actions.raise || ts.actions.fold);
}

TEST_F(GameTest, BrokeBigBlindStillStartsThePotWithBothBlinds) {
  ts.blindSeat = 2;
  ts.cash[Robot] = 0;
  deal();
  EXPECT_EQ(ts.pot, 3);
  EXPECT_EQ(texts().status[Robot], "big blind");
  EXPECT_EQ(ts.cash[Robot], 0);
  EXPECT_EQ(ts.sitsOut[Robot], 1);
  EXPECT_EQ(ts.outCount, 1);
}

TEST_F(GameTest, BlindLargerThanCashLeavesItNegative) {
  ts.blindSeat = 2;
  ts.cash[Robot] = 1;
  deal();
  EXPECT_EQ(ts.cash[Robot], -1);
  EXPECT_EQ(texts().cash[Robot], "-1");
}

TEST_F(GameTest, GameOverAtDeal) {
  struct Case {
    int userCash, opponentCash;
    const char* text;
  };
  constexpr Case kCases[] = {{0, 0, "You lose!"}, {-3, 500, "You lose!"}, {500, 0, "You win!"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    ts.cash.fill(c.opponentCash);
    ts.cash[You] = c.userCash;
    const int dealt = ts.handsDealt;
    const int blindSeat = ts.blindSeat;
    desk.clearLog();
    settings.writes.clear();
    deal();
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, c.text);
    EXPECT_EQ(desk.messages[0].caption, "Game over");
    EXPECT_FALSE(ts.actions.deal || ts.actions.checkOrCall || ts.actions.raise || ts.actions.fold);
    EXPECT_EQ(ts.handsDealt, dealt + 1) << "a refused Deal still counts";
    EXPECT_EQ(ts.blindSeat, blindSeat) << "and does not rotate";
    ASSERT_EQ(settings.writes.size(), 1u) << "and still writes the background";
    EXPECT_EQ(settings.writes[0].key, "Color");
  }
}

TEST_F(GameTest, DealReadsTheLevelAndClearsTheTable) {
  struct Case {
    int item, threshold;
  };
  // No item selected (-1) keeps the level.
  constexpr Case kCases[] = {{0, 100}, {1, 70}, {2, 50}, {3, 20}, {-1, 20}, {4, 20}};
  for (const Case& c : kCases) {
    desk.clearLog();
    ts.actions.deal = true;
    deal(aiLevelOfItem(c.item));
    EXPECT_EQ(ts.levelThreshold, c.threshold) << c.item;
    ASSERT_GE(desk.cleared.size(), 8u);
    EXPECT_EQ(desk.cleared[0], CardArea::Board);
    EXPECT_EQ(desk.cleared[7], CardArea::Robot);
    EXPECT_EQ(texts().result, "");
  }
}

TEST(AiLevels, ItemsAndThresholds) {
  struct Case {
    int item;
    bool exists;
    AiLevel level;
    int threshold;
  };
  const Case cases[] = {{0, true, AiLevel::Amateur, 100}, {1, true, AiLevel::Expert, 70},
                        {2, true, AiLevel::Master, 50},   {3, true, AiLevel::Genius, 20},
                        {-1, false, AiLevel::Amateur, 0}, {4, false, AiLevel::Amateur, 0}};
  for (const Case& c : cases) {
    const auto level = aiLevelOfItem(c.item);
    ASSERT_EQ(level.has_value(), c.exists) << "item " << c.item;
    if (!c.exists) continue;
    EXPECT_EQ(*level, c.level) << "item " << c.item;
    EXPECT_EQ(levelThreshold(*level), c.threshold) << "item " << c.item;
  }
}

}  // namespace
}  // namespace holdem
