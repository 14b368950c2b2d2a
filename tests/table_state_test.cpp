#include "table/table_state.h"

#include <gtest/gtest.h>

#include <limits>

#include "present/table_texts.h"
#include "table/money.h"

namespace holdem {
namespace {

TEST(TableState, ZeroAtConstruction) {
  TableState ts;
  EXPECT_EQ(stageNumber(ts.stage), 0);
  EXPECT_EQ(ts.looseBettor, 0);
  EXPECT_EQ(ts.status[Robot].status, Status::Blank);
  EXPECT_FALSE(ts.status[Robot].highlighted);
  EXPECT_EQ(tableTexts(ts).status[Robot], "");
  EXPECT_FALSE(ts.actions.checkOrCall);
  EXPECT_EQ(ts.actions.caption, CheckOrCall::Unset);
  EXPECT_EQ(ts.result.outcome, Outcome::None);
  EXPECT_FALSE(stateIsOk(ts)) << "stage 0 is not a state a handler leaves";
}

TEST(TableState, ActiveNeedsCashAboveZeroAndNoFold) {
  TableState ts;
  ts.cash[Geek] = 1;
  EXPECT_TRUE(isActive(ts, Geek));
  ts.cash[Geek] = 0;
  EXPECT_FALSE(isActive(ts, Geek)) << "cash 0 is out, though the seat has not folded";
  ts.cash[Geek] = -3;
  EXPECT_FALSE(isActive(ts, Geek));
  ts.cash[Geek] = 10;
  ts.folded[Geek] = 1;
  EXPECT_FALSE(isActive(ts, Geek));
}

TEST(TableState, PayingMovesMoneyAndRewritesTheLabel) {
  TableState ts;
  ts.cash[Champ] = 3;
  ts.pot = 10;
  payFromSeat(ts, Champ, 4);
  EXPECT_EQ(ts.cash[Champ], -1);
  EXPECT_EQ(tableTexts(ts).cash[Champ], "-1");
  EXPECT_EQ(ts.pot, 14);
}

TEST(TableState, MoneySaturatesAtTheLimits) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(addMoney(kMax, 1), kMax);
  EXPECT_EQ(subMoney(kMin, 4), kMin);
  EXPECT_EQ(subMoney(5, 7), -2);
}

TEST(TableState, StatusesAndHighlights) {
  TableState ts;
  ts.status[Geek] = {Status::Hand, 112, false};
  setStatus(ts, Geek, Status::Folds);
  EXPECT_EQ(ts.status[Geek].status, Status::Folds);
  setAllHighlights(ts, true);
  for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_TRUE(ts.status[seat].highlighted) << seat;
  setAllHighlights(ts, false);
  for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_FALSE(ts.status[seat].highlighted) << seat;
  EXPECT_EQ(ts.status[Geek].status, Status::Folds) << "highlights leave the statuses";
}

TEST(TableState, WaitingRaiser) {
  struct Case {
    int flagged;  // the seat whose lastRaiser flag is set, or -1 for none
    int raiser;
  };
  const Case cases[] = {{-1, 0}, {Freak, Freak}, {Champ, Champ}, {Robot, Robot}, {You, 0}};
  for (const Case& c : cases) {
    TableState ts;
    if (c.flagged >= 0) ts.lastRaiser[c.flagged] = 1;
    EXPECT_EQ(waitingRaiser(ts), c.raiser) << "flag of " << c.flagged;
  }
}

TEST(TableState, SelfCheck) {
  TableState ts;
  ts.stage = Stage::PreFlop;
  ts.stageSeat = 1;
  ts.blindSeat = 8;
  EXPECT_TRUE(stateIsOk(ts));
  ts.lastRaiser[Robot] = 1;
  EXPECT_TRUE(stateIsOk(ts));
  ts.lastRaiser[Freak] = 1;
  EXPECT_FALSE(stateIsOk(ts)) << "two raisers";
  ts.lastRaiser[Freak] = 0;
  ts.stage = static_cast<Stage>(6);
  EXPECT_FALSE(stateIsOk(ts));
  ts.stage = Stage::Showdown;
  ts.folded[Geek] = 2;
  EXPECT_FALSE(stateIsOk(ts));
}

}  // namespace
}  // namespace holdem
