#include <gtest/gtest.h>

#include "classic/deal.h"
#include "classic/user_actions.h"
#include "tests/support/game_fixture.h"

namespace holdem {
namespace {

using testing::boardCards;
using testing::ChosenDeal;
using testing::GameTest;
using testing::holeCards;
using testing::kShuffleDraws;
using testing::setBoard;
using testing::setHole;
using testing::stackDeck;

// Ten-high with a connected or suited second card: pre-flop such a seat always calls and never
// raises; on this board it holds nothing the board does not, and no draw, so it always checks.
ChosenDeal tenHighCallers() {
  ChosenDeal deal;
  deal.hole[You] = holeCards("2d 4s");
  deal.hole[Freak] = holeCards("Tc 9d");
  deal.hole[Geek] = holeCards("Td 8h");
  deal.hole[Master] = holeCards("Th 6s");
  deal.hole[Champ] = holeCards("Ts 6c");
  deal.board = boardCards("Kh Qd 7c 5s 3h");
  return deal;
}

TEST_F(GameTest, PreflopRaiseWithMasterAsBigBlind) {
  ts.cash[Pinhead] = ts.cash[Expert] = ts.cash[Robot] = 0;
  ts.blindSeat = 6;
  stackDeck(ts, tenHighCallers());
  Random mark = ts.random;
  deal();
  ASSERT_EQ(ts.blindSeat, 5);
  EXPECT_EQ(drawsSince(mark), kShuffleDraws + 2 + 1) << "Champ answers and takes a turn";
  EXPECT_EQ(texts().status[Champ], "Calls");
  EXPECT_EQ(ts.lastRaiser[Master], 1);

  mark = ts.random;
  desk.clearLog();
  userRaise(ts, desk);
  // Freak, Geek and Master answer the raise at bigBet; Champ answered the big blind and does not.
  EXPECT_EQ(ts.cash[You], 1200 - 4);
  EXPECT_EQ(ts.cash[Freak], 1200 - 4);
  EXPECT_EQ(ts.cash[Geek], 1200 - 1 - 4);
  EXPECT_EQ(ts.cash[Master], 1200 - 2 - 4);
  EXPECT_EQ(ts.cash[Champ], 1200 - 2);
  EXPECT_EQ(ts.pot, 3 + 2 + 4 + 3 * 4);
  EXPECT_EQ(texts().pot, "21");
  // Then Freak and Geek check pre-flop, Master's turn opens the flop, Champ checks there too.
  EXPECT_EQ(ts.stage, Stage::Flop);
  EXPECT_EQ(drawsSince(mark), 3 * 2 + 4);
  EXPECT_EQ(desk.drawCount(), 1);
  EXPECT_EQ(texts().status[Freak], "");
  EXPECT_EQ(texts().status[Master], "Check");
  EXPECT_EQ(texts().status[Champ], "Check");
  EXPECT_EQ(texts().checkOrCall.caption, "Check");
  EXPECT_TRUE(ts.actions.raise);
  EXPECT_EQ(ts.userBetTotal, 4);
}

TEST_F(GameTest, CheckPreflopAsBigBlindMovesToTheFlop) {
  ts.cash[Pinhead] = ts.cash[Expert] = ts.cash[Robot] = 0;
  ts.blindSeat = 1;  // the next Deal makes the user the big blind
  stackDeck(ts, tenHighCallers());
  deal();
  ASSERT_EQ(ts.blindSeat, 8);
  for (int seat = Freak; seat <= Champ; ++seat) EXPECT_EQ(texts().status[seat], "Calls") << seat;
  const int cash = ts.cash[You];
  userCheckOrCall(ts, desk);
  EXPECT_EQ(ts.cash[You], cash) << "nothing waits for the big blind";
  EXPECT_EQ(ts.stage, Stage::Flop);
  for (int seat = Freak; seat <= Champ; ++seat) EXPECT_EQ(texts().status[seat], "") << seat;
}

TEST_F(GameTest, CallingChampsTurnRaiseLetsTheSeatsBeforeHimAnswer) {
  // Freak, Geek and Master hold three of a kind: at the turn they always call.
  setBoard(ts, "9c 9d 4h 2s Jc");
  setHole(ts, Freak, "9h Ks");
  setHole(ts, Geek, "9s Qd");
  setHole(ts, Master, "4c 4d");
  ts.cash[Pinhead] = ts.cash[Expert] = ts.cash[Robot] = 0;
  ts.stage = Stage::Turn;
  ts.stageSeat = 5;
  ts.lastRaiser.fill(0);
  ts.lastRaiser[Champ] = 1;
  ts.toCall = 4;
  ts.actions.raise = false;
  ts.actions.caption = CheckOrCall::Call;
  const int pot = ts.pot;
  const Random mark = ts.random;
  userCheckOrCall(ts, desk);
  EXPECT_EQ(ts.cash[You], 1200 - 4);
  for (int seat = Freak; seat <= Master; ++seat)
    EXPECT_EQ(texts().cash[seat], std::to_string(ts.cash[seat]));
  EXPECT_EQ(ts.pot, pot + 4 * 4);
  EXPECT_EQ(drawsSince(mark), 3 * 2) << "three answers; the later seats are out";
  for (int seat = Freak; seat <= Champ; ++seat) EXPECT_EQ(texts().status[seat], "") << seat;
  EXPECT_TRUE(ts.actions.raise);
  EXPECT_EQ(ts.toCall, 0);
  EXPECT_EQ(ts.stage, Stage::Turn);
  EXPECT_EQ(ts.lastRaiser[Champ], 0);
}

TEST_F(GameTest, StageRunsToTheShowdownInsideTheTurnsAndThePotIsPaidOnce) {
  ts.stage = Stage::River;
  ts.stageSeat = 7;  // Freak's turn opens the showdown
  ts.lastRaiser.fill(0);
  const auto money = moneyOnTable();
  const int pot = ts.pot;
  userCheckOrCall(ts, desk);
  EXPECT_EQ(ts.stage, Stage::Showdown);
  std::int64_t cash = 0;
  for (auto c : ts.cash) cash += c;
  EXPECT_EQ(cash, money) << "the pot of " << pot << " went to the winners exactly once";
  EXPECT_TRUE(ts.actions.deal);
  EXPECT_FALSE(ts.actions.checkOrCall || ts.actions.raise || ts.actions.fold);
}

TEST_F(GameTest, FoldToOneOpponentKeepsTheHandHidden) {
  for (int seat = Freak; seat <= Expert; ++seat) ts.folded[seat] = 1;
  ts.outCount = 6;
  const int robot = ts.cash[Robot];
  userFold(ts, desk);
  const TableTexts t = texts();
  EXPECT_EQ(ts.uncontested, 1);
  for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(t.status[seat], "") << seat;
  EXPECT_TRUE(t.yellow[Robot]);
  EXPECT_EQ(t.result, "Robot wins");
  EXPECT_EQ(ts.cash[Robot], robot + 3);
  EXPECT_EQ(desk.cleared.front(), CardArea::You);
  EXPECT_TRUE(t.deal.enabled);
  EXPECT_EQ(t.checkOrCall.caption, "Check");
}

TEST_F(GameTest, FoldToTwoOpponentsShowsBothHands) {
  setBoard(ts, "2c 7d 9h Js 4c");
  setHole(ts, Expert, "Ah Ad");
  setHole(ts, Robot, "Kh Kd");
  for (int seat = Freak; seat <= Pinhead; ++seat) ts.folded[seat] = 1;
  ts.outCount = 5;
  userFold(ts, desk);
  const TableTexts t = texts();
  EXPECT_EQ(ts.uncontested, 0);
  EXPECT_EQ(t.status[You], "you fold");
  EXPECT_EQ(t.status[Expert], "One pair Aces");
  EXPECT_EQ(t.status[Robot], "One pair Kings");
  EXPECT_EQ(t.result, "Expert wins");
  EXPECT_TRUE(t.yellow[Expert]);
}

TEST_F(GameTest, SeventhFoldHandsTheUserThePot) {
  for (int seat = Freak; seat <= Robot; ++seat) ts.cash[seat] = 1;
  ts.stage = Stage::Flop;
  ts.lastRaiser.fill(0);
  const int pot = ts.pot;
  userRaise(ts, desk);  // a raise of 2 that nobody can pay
  EXPECT_EQ(ts.outCount, 7);
  EXPECT_EQ(texts().result, "you win    ");
  EXPECT_EQ(ts.cash[You], 1200 + pot);
  EXPECT_TRUE(ts.actions.deal);
  EXPECT_FALSE(ts.actions.checkOrCall || ts.actions.raise || ts.actions.fold);
}

TEST_F(GameTest, CallThatEndsTheHandUncontestedLeavesRaiseDisabled) {
  // Robot raised pre-flop; every answer is a fold, and the seventh hands the user the pot.
  for (int seat = Freak; seat <= Robot; ++seat) ts.cash[seat] = 1;
  ts.actions.raise = false;
  userCheckOrCall(ts, desk);
  EXPECT_EQ(texts().result, "you win    ");
  EXPECT_FALSE(ts.actions.raise);
  EXPECT_FALSE(ts.actions.checkOrCall);
}

TEST_F(GameTest, RaiseNeedsTwoInCash) {
  ts.cash[You] = 1;
  ts.status[Robot].highlighted = true;
  const TableState before = ts;
  userRaise(ts, desk);
  EXPECT_EQ(ts.cash, before.cash);
  EXPECT_EQ(ts.pot, before.pot);
  EXPECT_FALSE(texts().yellow[Robot]);
  EXPECT_EQ(texts().checkOrCall.caption, "Call");
}

TEST_F(GameTest, RaiseCostsTheBetOfTheStage) {
  struct Case {
    Stage stage;
    int cost;
  };
  constexpr Case kCases[] = {{Stage::Flop, 2}, {Stage::Turn, 4}, {Stage::River, 4}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(stageNumber(c.stage));
    SetUp();
    ts.cash[Pinhead] = ts.cash[Expert] = ts.cash[Robot] = 0;
    for (int seat = Freak; seat <= Champ; ++seat) ts.folded[seat] = 1;
    ts.stage = c.stage;
    ts.stageSeat = 1;
    ts.lastRaiser.fill(0);
    const int pot = ts.pot;
    userRaise(ts, desk);
    EXPECT_EQ(ts.pot, pot + c.cost);
    EXPECT_EQ(ts.userBetTotal, c.cost);
  }
}

}  // namespace
}  // namespace holdem
