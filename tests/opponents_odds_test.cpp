#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "opponents/judgement.h"
#include "opponents/raise_odds.h"
#include "opponents/respond.h"
#include "tests/support/opponents_fixture.h"

namespace holdem {
namespace {

using testing::flopTable;
using testing::randomAfterDraws;
using testing::randomForRolls;
using testing::setHole;

struct Hand {
  int stage;
  std::int32_t strength;
  int straight = 0, flush = 0, suited = 0, connected = 0;
  int loose = 0;
};

Stage stageOf(const Hand& h) { return static_cast<Stage>(h.stage); }

DecisionInputs inputsOf(const Hand& h) {
  DecisionInputs in;
  in.hand.strength = h.strength;
  in.hand.straightDraw = h.straight == 1;
  in.hand.flushDraw = h.flush == 1;
  in.hand.suited = h.suited == 1;
  in.hand.connected = h.connected == 1;
  in.looseBettor = h.loose == 1;
  return in;
}

TableState tableAt(const Hand& h) {
  TableState ts;
  ts.stage = stageOf(h);
  ts.looseBettor = static_cast<Flag>(h.loose);
  ts.smallBet = 2;
  ts.bigBet = 4;
  ts.random.state = 777;
  return ts;
}

std::string describe(const Hand& h) {
  return "stage " + std::to_string(h.stage) + " strength " + std::to_string(h.strength) +
         " straight " + std::to_string(h.straight) + " flush " + std::to_string(h.flush) +
         " suited " + std::to_string(h.suited) + " connected " + std::to_string(h.connected) +
         " loose " + std::to_string(h.loose);
}

// ---- the raise odds ----

struct RaiseCase {
  Hand hand;
  std::int32_t percent;
};

// Bands of the raise table at stages 2 to 4: up to 100, 101-108, 109-200, 201-300, 301-400,
// above 400, each tested at both edges.
constexpr std::int32_t kRaiseEdges[] = {100, 101, 108, 109, 200, 201, 300, 301, 400, 401};
constexpr std::int32_t kRaiseByStage[3][10] = {
    {0, 10, 10, 20, 20, 40, 40, 80, 80, 100},  // 2
    {0, 5, 5, 20, 20, 40, 40, 80, 80, 100},    // 3
    {0, 5, 5, 15, 15, 30, 30, 90, 90, 100},    // 4
};

std::vector<RaiseCase> raiseCases() {
  // clang-format off
  //  stage strength straight flush suited connected  p
  std::vector<RaiseCase> cases = {
      {{1,  100},                                     0},
      {{1,  100,     1},                             15},  // a draw
      {{1,  100,     0,       1},                    15},
      {{1,  10,      0,       0,    1},              20},  // suited above 9
      {{1,  9,       0,       0,    1},               0},
      {{1,  10,      0,       0,    0,     1},       15},  // connected above 9
      {{1,  9,       0,       0,    0,     1},        0},
      {{1,  9,       1,       0,    1,     1},       15},
      {{1,  10,      0,       0,    1,     1},       15},  // both: connected comes last
      {{1,  12,      1,       0,    1,     0},       20},
      {{1,  -12,     1,       1,    1,     1},       15},
      {{1,  101},                                    35},
      {{1,  101,     1,       1,    1,     1},       35},
      {{1,  108},                                    35},
      {{1,  109},                                    55},
      {{1,  1000},                                   55},
      // A draw up to 100 at every stage; above 100 the stage rules replace it, even when lower.
      {{2,  0,       1},                             15},
      {{3,  100,     0,       1},                    15},
      {{4,  50,      1,       1},                    15},
      {{2,  101,     1,       1},                    10},
      {{3,  101,     1},                              5},
      {{2,  12,      0,       0,    1,     1},        0},  // hints count only pre-flop
      {{5,  1000},                                    0},  // no stage rule acts at stage 5
  };
  // clang-format on
  for (int stage = 2; stage <= 4; ++stage)
    for (int i = 0; i < 10; ++i)
      cases.push_back({{stage, kRaiseEdges[i]}, kRaiseByStage[stage - 2][i]});
  return cases;
}

TEST(RaiseOdds, PercentageByStageBandAndFlags) {
  for (const RaiseCase& c : raiseCases())
    EXPECT_EQ(raisePercent(stageOf(c.hand), inputsOf(c.hand)), c.percent) << describe(c.hand);
}

// An opponent's own cards at the fixture's table (board 5c 6d 7h 9h Kc) for a chosen band.
struct RaiseHand {
  int stage;
  std::string_view hole;
  std::int32_t strength;  // what the hole cards score over the board at that stage
};

TEST(RaiseOdds, RaisesWhenTheRollBeatsOneHundredMinusP) {
  struct Case {
    RaiseHand hand;
    std::int32_t percent;
    int roll;
    std::int32_t raise;
  };
  // clang-format off
  const Case cases[] = {
      {{2, "8s 9s", 407}, 100, 0,  0},  // p 100: roll 0 does not raise
      {{2, "8s 9s", 407}, 100, 1,  2},  //        roll 1 does, with the small bet at the flop
      {{1, "Jc Jd", 109},  55, 45, 0},  // p 55: 45 is not above 45
      {{1, "Jc Jd", 109},  55, 46, 2},
      {{3, "5s 6s", 204},  40, 60, 0},  // p 40 at the turn, with the big bet
      {{3, "5s 6s", 204},  40, 61, 4},
      {{4, "5s 5h", 303},  90, 10, 0},  // p 90 at the river
      {{4, "5s 5h", 303},  90, 11, 4},
      {{2, "2d 3h", 0},     0, 99, 0},  // p 0: no roll raises
  };
  // clang-format on
  for (const Case& c : cases) {
    TableState ts = flopTable();
    ts.stage = static_cast<Stage>(c.hand.stage);
    setHole(ts, Geek, c.hand.hole);
    const std::string row = std::string(c.hand.hole) + " stage " + std::to_string(c.hand.stage) +
                            " roll " + std::to_string(c.roll);
    const DecisionInputs in = decisionInputs(ts, Geek);
    ASSERT_EQ(in.hand.strength, c.hand.strength) << row;
    ASSERT_EQ(raisePercent(ts.stage, in), c.percent) << row;
    Random random = randomForRolls({c.roll});
    EXPECT_EQ(chooseRaise(ts, Geek, random), c.raise) << row;
  }
}

TEST(RaiseOdds, TakesExactlyOneRollWhateverThePercentage) {
  for (std::string_view hole : {"2d 3h", "8s 9s"}) {  // p 0 and p 100
    TableState ts = flopTable();
    setHole(ts, Geek, hole);
    Random random = ts.random;
    const Random expected = randomAfterDraws(random, 1);
    chooseRaise(ts, Geek, random);
    EXPECT_EQ(random.state, expected.state) << hole;
  }
}

// ---- the call odds ----

// The fold percentage the call odds apply, as the rolls show it: a percentage p folds on the
// p - 1 rolls above 100 - p, so it is the number of folding rolls plus one (0 when none folds).
std::int32_t foldPercent(const TableState& ts, const DecisionInputs& in) {
  static const std::vector<Random> kRolls = [] {
    std::vector<Random> rolls;
    for (int roll = 0; roll < 100; ++roll) rolls.push_back(randomForRolls({roll}));
    return rolls;
  }();
  int folds = 0;
  for (Random random : kRolls) folds += callOddsSayCall(ts, in, random) ? 0 : 1;
  return folds == 0 ? 0 : folds + 1;
}

enum class DrawKind { None, Straight, Flush, Both };

struct CallRow {
  int stage;
  int loose;
  bool anyDraw;
  std::int32_t byBand[5];  // below 100, 100-107, 108-199, 200-299, 300 and above
};

// The fold percentages before toCall, by stage, bettor, draw and band.
// clang-format off
//  stage loose any draw  below 100  100-107  108-199  200-299  300+
constexpr CallRow kCallRows[] = {
    {2,   0,    false,    {100,      60,      30,      0,       0}},
    {2,   0,    true,     {20,       20,      5,       0,       0}},
    {2,   1,    false,    {100,      50,      10,      0,       0}},
    {2,   1,    true,     {10,       10,      0,       0,       0}},
    {3,   0,    false,    {50,       50,      10,      0,       0}},
    {3,   0,    true,     {30,       30,      10,      5,       0}},
    {3,   1,    false,    {60,       20,      10,      0,       0}},
    {3,   1,    true,     {5,        5,       0,       0,       0}},
    {4,   0,    false,    {100,      90,      10,      0,       0}},
    {4,   0,    true,     {100,      90,      10,      0,       0}},
    {4,   1,    false,    {100,      90,      0,       0,       0}},
    {4,   1,    true,     {100,      90,      0,       0,       0}},
    {5,   0,    false,    {100,      90,      10,      0,       0}},
    {5,   1,    true,     {100,      90,      0,       0,       0}},
};
// Both edges of each band; 200 itself never occurs in play but is still below the 300 rule.
constexpr std::int32_t kBandEdges[5][2] = {{-12, 99}, {100, 107}, {108, 199}, {200, 299}, {300, 1000}};
// clang-format on
// toCall 20 cancels the shift of the call odds, so the fold percentage is the table's.
constexpr std::int32_t kNeutralCall = 20;

TEST(CallOdds, PercentageByStageBandBettorAndDraw) {
  for (const CallRow& row : kCallRows) {
    const std::vector<DrawKind> draws =
        row.anyDraw ? std::vector{DrawKind::Straight, DrawKind::Flush, DrawKind::Both}
                    : std::vector{DrawKind::None};
    for (DrawKind draw : draws)
      for (int band = 0; band < 5; ++band)
        for (std::int32_t strength : kBandEdges[band]) {
          Hand h{row.stage, strength};
          h.straight = (draw == DrawKind::Straight || draw == DrawKind::Both) ? 1 : 0;
          h.flush = (draw == DrawKind::Flush || draw == DrawKind::Both) ? 1 : 0;
          h.loose = row.loose;
          TableState ts = tableAt(h);
          ts.toCall = kNeutralCall;
          EXPECT_EQ(foldPercent(ts, inputsOf(h)), row.byBand[band]) << describe(h);
        }
  }
}

TEST(CallOdds, PreFlopByStrengthAndHints) {
  // clang-format off
  //  stage strength straight flush suited connected loose  p
  const RaiseCase cases[] = {
      {{1,  -12},                                          100},
      {{1,  7},                                            100},
      {{1,  7,       0,       0,    1,     1},             100},
      {{1,  8},                                            100},
      {{1,  8,       0,       0,    1},                   10},
      {{1,  8,       0,       0,    0,     1},             10},
      {{1,  8,       1,       1,    0,     0,        1},  100},  // draws and bettor not tested
      {{1,  9},                                             50},
      {{1,  9,       0,       0,    1,     1},              50},
      {{1,  100},                                           50},
      {{1,  101},                                            0},
      {{1,  112,     1,       1,    1,     1,        1},    0},
  };
  // clang-format on
  for (const RaiseCase& c : cases) {
    TableState ts = tableAt(c.hand);
    ts.toCall = kNeutralCall;
    EXPECT_EQ(foldPercent(ts, inputsOf(c.hand)), c.percent) << describe(c.hand);
  }
}

TEST(CallOdds, ShiftsByToCallAndFoldsWhenTheRollBeatsOneHundredMinusP) {
  struct Case {
    Hand hand;
    std::int32_t toCall;
    int roll;
    std::int32_t percent;  // the table's percentage - 20 + toCall
    int folds;             // how many of the 100 rolls fold at that percentage
    bool calls;
  };
  // clang-format off
  //  stage strength toCall roll  p    folds  calls
  const Case cases[] = {
      {{2,  150},    4,     86,   14,  13,    true},   // 30 - 20 + 4: rolls 87-99 fold
      {{2,  150},    4,     87,   14,  13,    false},
      {{2,  150},    4,     99,   14,  13,    false},
      {{4,  50},     21,    0,    101, 100,   false},  // above 100: every roll folds
      {{4,  50},     20,    0,    100, 99,    true},   // 100: roll 0 still calls
      {{4,  50},     20,    1,    100, 99,    false},
      {{4,  300},    21,    99,   1,   0,     true},   // 1 or less: no roll folds
      {{4,  300},    0,     99,   -20, 0,     true},
  };
  // clang-format on
  for (const Case& c : cases) {
    TableState ts = tableAt(c.hand);
    ts.toCall = c.toCall;
    const std::string row = describe(c.hand) + " toCall " + std::to_string(c.toCall) + " p " +
                            std::to_string(c.percent) + " roll " + std::to_string(c.roll);
    const std::int32_t observed = foldPercent(ts, inputsOf(c.hand));
    EXPECT_EQ(observed == 0 ? 0 : observed - 1, c.folds) << row;
    Random random = randomForRolls({c.roll});
    EXPECT_EQ(callOddsSayCall(ts, inputsOf(c.hand), random), c.calls) << row;
  }
}

TEST(CallOdds, HugeToCallNeitherOverflowsNorSkipsTheRoll) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t toCall;
    std::int32_t percent;  // far outside 0-100 either way: every roll folds, or none does
    bool calls;
  };
  for (const Case& c : {Case{kMax, kMax, false}, Case{kMin, kMin + 80, true}}) {
    const Hand hand{4, 50};  // table percentage 100
    TableState ts = tableAt(hand);
    ts.toCall = c.toCall;
    EXPECT_EQ(foldPercent(ts, inputsOf(hand)), c.calls ? 0 : 101) << "toCall " << c.toCall;
    Random random = ts.random;
    const Random expected = randomAfterDraws(random, 1);
    EXPECT_EQ(callOddsSayCall(ts, inputsOf(hand), random), c.calls) << "toCall " << c.toCall;
    EXPECT_EQ(random.state, expected.state) << "toCall " << c.toCall;
  }
}

}  // namespace
}  // namespace holdem
