// Each seat's equity on a street with every hand known: counted figures, the seats left out, and
// the text the replayer shows.
#include <gtest/gtest.h>

#include "present/street_equity.h"
#include "tests/support/table_setup.h"

namespace holdem::testing {
namespace {

// Everyone dealt; only the seats named stay in. The board is the whole board, shown by stage.
TableState street(Stage stage, std::initializer_list<int> inHand) {
  TableState ts;
  ts.cash.fill(100);
  ts.stage = stage;
  ts.folded.fill(1);
  for (int seat : inHand) ts.folded[seat] = 0;
  const char* holes[] = {"Ah Ad", "Kc Ks", "2d 3d", "4h 5h", "6c 6d", "8s 9s", "Jh Tc", "Qd Qh"};
  for (int seat = 0; seat < kSeatCount; ++seat) setHole(ts, seat, holes[seat]);
  setBoard(ts, "Kd 7h 2c 3s 4c");
  return ts;
}

TEST(StreetEquity, CountedFiguresForTheSeatsStillIn) {
  // On the turn the aces win only with one of the two aces left among the 44 rivers.
  const auto turn = streetEquity(street(Stage::Turn, {You, Freak}));
  ASSERT_TRUE(turn);
  EXPECT_NEAR(turn->equity[You], 2.0 / 44, 1e-12);
  EXPECT_NEAR(turn->equity[Freak], 42.0 / 44, 1e-12);
  EXPECT_FALSE(turn->inHand[Geek]);
  EXPECT_EQ(turn->equity[Geek], 0);
  EXPECT_EQ(streetEquityText(*turn), "Turn: You 4.5% \u00b7 Freak 95.5%");
  // On the river (Kd 7h 2c 3s 4c) Freak's set of kings beats two pair of Geek and the aces.
  const auto river = streetEquity(street(Stage::River, {You, Freak, Geek}));
  ASSERT_TRUE(river);
  EXPECT_EQ(river->equity[You] + river->equity[Freak] + river->equity[Geek], 1.0);
  EXPECT_EQ(river->equity[Freak], 1.0) << "a set of kings";
}

TEST(StreetEquity, NoneWithFewerThanTwoSeatsInOrAfterTheRiver) {
  EXPECT_FALSE(streetEquity(street(Stage::Flop, {Geek})));
  EXPECT_FALSE(streetEquity(street(Stage::Showdown, {You, Freak})));
  TableState ts = street(Stage::PreFlop, {You, Freak, Geek});
  ts.sitsOut[Geek] = 1;
  const auto e = streetEquity(ts);
  ASSERT_TRUE(e);
  EXPECT_FALSE(e->inHand[Geek]) << "counted out at the deal";
  EXPECT_NEAR(e->equity[You] + e->equity[Freak], 1.0, 1e-12);
  EXPECT_NEAR(e->equity[You], 0.81, 0.02) << "aces against kings before the flop";
}

}  // namespace
}  // namespace holdem::testing
