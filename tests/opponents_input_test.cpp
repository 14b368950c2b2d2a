// The opponents' input: built from a classic table and from a standard one, it holds the board
// cards shown and no others, what the seat adds to call (never more than its chips under the
// standard rules) and the round's bet; and a standard opponent's decision changes nothing of the
// table but its generator.
#include <gtest/gtest.h>

#include "opponents/opponent_input.h"
#include "standard/opponent_choice.h"
#include "tests/support/cards.h"
#include "tests/support/standard_fixture.h"

namespace holdem::testing {
namespace {

struct ShownCase {
  Stage stage;
  int shown;
};

constexpr std::array<ShownCase, 5> kShown{{{Stage::PreFlop, 0},
                                           {Stage::Flop, 3},
                                           {Stage::Turn, 4},
                                           {Stage::River, 5},
                                           {Stage::Showdown, 5}}};

TEST(OpponentInput, TheClassicTableShowsOnlyTheBoardCardsOfTheStage) {
  TableState ts;
  ts.board = boardCards("2c 7d 9h Js Ks");
  ts.hole[Geek] = holeCards("Ah Ad");
  ts.hole[You] = holeCards("3c 4c");
  ts.smallBet = 2;
  ts.bigBet = 4;
  ts.toCall = 6;
  ts.cash[Geek] = 50;
  ts.levelThreshold = 70;
  for (const ShownCase& c : kShown) {
    ts.stage = c.stage;
    const OpponentInput in = opponentInput(ts, Geek);
    for (int i = 0; i < kBoardCardCount; ++i)
      EXPECT_EQ(in.sight.board[i], i < c.shown ? ts.board[i] : kNotShown)
          << "stage " << stageNumber(c.stage) << ", card " << i;
    EXPECT_EQ(in.sight.bet, betsBig(c.stage) ? 4 : 2);
    EXPECT_EQ(in.sight.hole, ts.hole[Geek]);
    EXPECT_EQ(in.sight.toCall, 6);
    EXPECT_EQ(in.sight.cash, 50);
    EXPECT_EQ(in.levelThreshold, 70);
    EXPECT_EQ(in.userHole, ts.hole[You]);
  }
}

class StandardOpponentInput : public StandardFixture {};

TEST_F(StandardOpponentInput, AShortSeatCallsWithWhatItHasAndTheTableStaysAsItWas) {
  // You on the button, Freak the small blind with 1 left after it, Geek the big blind.
  seat({100, 2, 100, 0, 0, 0, 0, 0}, Robot);
  deal({}, {});
  ASSERT_EQ(st.toAct, You);
  standard::StandardTable before = st;
  const OpponentInput freak = standard::opponentInput(st, Freak);
  EXPECT_EQ(freak.sight.toCall, 1);  // owes 1, has 1
  EXPECT_EQ(freak.sight.cash, 1);
  EXPECT_EQ(freak.sight.bet, 2);
  for (const Card& c : freak.sight.board) EXPECT_EQ(c, kNotShown);

  st.table.toCall = 12345;  // whatever the table holds for the user's button
  before.table.toCall = 12345;
  standard::opponentChoice(st, Geek);
  EXPECT_NE(st.table.random.state, before.table.random.state);
  st.table.random = before.table.random;
  EXPECT_EQ(st.table.toCall, 12345);
  EXPECT_EQ(st.table.cash, before.table.cash);
  EXPECT_EQ(st.handBet, before.handBet);
}

}  // namespace
}  // namespace holdem::testing
