// The betting limit under the standard rules: a hand is played at the limit it was dealt at. An
// arrow during a hand shows the new limit in the options panel and takes effect at the next deal;
// between hands it takes effect at once.
#include <gtest/gtest.h>

#include "standard/standard_texts.h"
#include "tests/support/standard_fixture.h"

namespace holdem::testing {
namespace {

using enum standard::Choice;
using standard::StandardTexts;

class StandardLimit : public StandardFixture {};

TEST_F(StandardLimit, AChangeDuringAHandWaitsForTheNextDeal) {
  seat({100, 100, 100, 0, 0, 0, 0, 0}, Robot);
  deal({}, {});
  ASSERT_TRUE(standard::handRuns(st));
  standard::applyBettingLimit(st, 3);  // 6 and 12
  EXPECT_EQ(st.table.smallBet, 2);
  EXPECT_EQ(st.table.bigBet, 4);
  const StandardTexts shown = standard::standardTexts(st);
  EXPECT_EQ(shown.table.smallBet, "6");
  EXPECT_EQ(shown.table.bigBet, "12");
  // The user's raise is still the hand's small bet over the big blind: 2 + 2.
  script({Fold, Fold});
  standard::userBetOrRaise(st, out);
  EXPECT_EQ(st.handBet[You], 4);
  ASSERT_FALSE(standard::handRuns(st));
  standard::dealNextHand(st, out, settings, std::nullopt);
  EXPECT_EQ(st.table.smallBet, 6);
  EXPECT_EQ(st.table.bigBet, 12);
  EXPECT_EQ(st.table.bigBlind, 6);
}

TEST_F(StandardLimit, BetweenHandsAChangeTakesEffectAtOnce) {
  seat({100, 100, 100, 0, 0, 0, 0, 0}, Robot);
  deal({}, {});
  script({Fold, Fold});
  standard::userBetOrRaise(st, out);
  ASSERT_FALSE(standard::handRuns(st));
  standard::applyBettingLimit(st, 2);
  EXPECT_EQ(st.table.smallBet, 4);
  EXPECT_EQ(st.table.bigBet, 8);
  standard::applyBettingLimit(st, 9);  // off the arrows' range: nothing
  EXPECT_EQ(st.table.smallBet, 4);
}

}  // namespace
}  // namespace holdem::testing
