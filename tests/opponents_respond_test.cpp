#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "opponents/judgement.h"
#include "opponents/respond.h"
#include "tests/support/opponents_fixture.h"

namespace holdem {
namespace {

using testing::flopTable;
using testing::kAmateur;
using testing::randomAfterDraws;
using testing::randomForRolls;
using testing::setHole;

// ---- the look at the user's hand ----

TEST(PeekAtUser, TakesOneRollAndJudgesTheFlopBoard) {
  for (std::int32_t strength : {0, 12, 105}) {
    const TableState ts = flopTable();
    Random random = ts.random;
    const Random expected = randomAfterDraws(random, 1);
    EXPECT_EQ(boardStrength(ts), 5) << "Seven high";
    peekSaysCall(ts, strength, boardStrength(ts), random);
    EXPECT_EQ(random.state, expected.state) << "strength " << strength;
  }
}

TEST(PeekAtUser, CallsWhenTheRollBeatsTheLevelAndTheSeatBeatsTheUsersGain) {
  struct Case {
    std::int32_t level, strength;
    int roll;
    bool userPairs;  // the user's Seven pairs the board: gain 105 - 5 = 100
    bool calls;
  };
  // clang-format off
  //  level  strength roll  user pairs  calls
  const Case cases[] = {
      {70,   1,       71,   false,      true},   // Expert: 71-99 pass
      {70,   1,       70,   false,      false},
      {20,   1,       21,   false,      true},   // Genius
      {20,   1,       20,   false,      false},
      {kAmateur, 1000, 99,  false,      false},  // Amateur: no roll passes
      {70,   0,       99,   false,      false},  // 0 is not above a gain of 0
      {70,   101,     99,   true,       true},
      {70,   100,     99,   true,       false},
  };
  // clang-format on
  for (const Case& c : cases) {
    TableState ts = flopTable();
    if (c.userPairs) setHole(ts, You, "7s 3h");
    ts.levelThreshold = c.level;
    Random random = randomForRolls({c.roll});
    EXPECT_EQ(peekSaysCall(ts, c.strength, boardStrength(ts), random), c.calls)
        << "level " << c.level << " strength " << c.strength << " roll " << c.roll;
  }
}

// ---- the answer ----

TEST(Respond, EverySeatJudgesItsOwnCardsAndTakesTwoRolls) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
    TableState ts = flopTable();
    // A pair of Sevens in this seat's hole cards: with the peek always passing, it calls.
    setHole(ts, seat, "7s " + testing::cardText(ts.hole[seat][1]));
    ts.toCall = 4;
    const std::string row(kSeatNames[seat]);
    EXPECT_EQ(decisionInputs(ts, seat).hand.strength, 105) << row;
    Random random = ts.random;
    const Random expected = randomAfterDraws(random, 2);
    EXPECT_EQ(respond(ts, seat, random), Answer::Call) << row;
    EXPECT_EQ(random.state, expected.state) << row << ": two rolls per response";
  }
}

TEST(Respond, ASeatThatCannotPayFoldsAndStillTakesTwoRolls) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
    TableState ts = flopTable();
    ts.cash[seat] = 3;  // less than toCall: folds whatever the hand and the rolls
    ts.toCall = 4;
    const std::string row(kSeatNames[seat]);
    Random random = ts.random;
    const Random expected = randomAfterDraws(random, 2);
    EXPECT_EQ(respond(ts, seat, random), Answer::Fold) << row;
    EXPECT_EQ(random.state, expected.state) << row << ": two rolls per response";
  }
}

TEST(Respond, CashEqualToToCallCalls) {
  TableState ts = flopTable();
  ts.cash[Master] = 4;
  ts.toCall = 4;
  Random random = ts.random;
  EXPECT_EQ(respond(ts, Master, random), Answer::Call);
}

// The odds roll comes first, the look at the user second. A pair of Tens (108) at the flop with
// toCall 4 folds by the odds on rolls 87-99; the look at Master level passes on 51-99.
TEST(Respond, RollsTheOddsFirstAndThePeekSecond) {
  struct Case {
    int oddsRoll, peekRoll;
    bool oddsCall, peekCall;
    Answer answer;
  };
  const Case cases[] = {
      {99, 0, false, false, Answer::Fold},  {0, 99, true, true, Answer::Call},
      {99, 51, false, true, Answer::Call},  {86, 50, true, false, Answer::Call},
      {87, 50, false, false, Answer::Fold},  // 14 per cent: 87 is the lowest roll that folds
  };
  for (const Case& c : cases) {
    TableState ts = flopTable();
    setHole(ts, Champ, "Tc Ts");
    ts.levelThreshold = 50;
    ts.toCall = 4;
    const std::string row =
        "rolls " + std::to_string(c.oddsRoll) + ", " + std::to_string(c.peekRoll);
    const DecisionInputs in = decisionInputs(ts, Champ);
    EXPECT_EQ(in.hand.strength, 108) << row;
    Random rolls = randomForRolls({c.oddsRoll, c.peekRoll});
    EXPECT_EQ(callOddsSayCall(ts, in, rolls), c.oddsCall) << row;
    EXPECT_EQ(peekSaysCall(ts, in.hand.strength, boardStrength(ts), rolls), c.peekCall) << row;
    Random again = randomForRolls({c.oddsRoll, c.peekRoll});
    EXPECT_EQ(respond(ts, Champ, again), c.answer) << row;
  }
}

}  // namespace
}  // namespace holdem
