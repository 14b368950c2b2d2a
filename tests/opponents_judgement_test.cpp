#include <gtest/gtest.h>

#include <array>

#include "opponents/judgement.h"
#include "tests/support/cards.h"
#include "tests/support/opponents_fixture.h"

namespace holdem {
namespace {

using testing::flopTable;
using testing::holeCards;
using testing::setHole;

constexpr Card ph(std::int32_t v) { return unseenCard(v); }

// An expected cell: a negative value is that placeholder, 0-4 the board card of that position.
struct BoardCase {
  Stage stage;
  std::array<int, kSevenCards> cells;  // the two hole cards, then the board
  std::int32_t boardStrength;
};

// The fixture's board is Five, Six, Seven, Nine, King, so the board alone is high card.
// clang-format off
//  stage              hole        board                        board strength
constexpr BoardCase kBoardCases[] = {
    {Stage::PreFlop,  {{-45, -55,  -12, -33, -27, -23, -17}},   -12},
    {Stage::Flop,     {{-45, -55,  0,   1,   2,   -23, -17}},   5},
    {Stage::Turn,     {{-45, -55,  0,   1,   2,   3,   -10}},   7},
    {Stage::River,    {{-45, -55,  0,   1,   2,   3,   4}},     11},
    {Stage::Showdown, {{-45, -55,  0,   1,   2,   3,   4}},     11},
};
// clang-format on

TEST(EvaluateBoard, TheBoardSeenAtEachStage) {
  for (const BoardCase& c : kBoardCases) {
    TableState ts = flopTable();
    ts.stage = c.stage;
    const SevenCards seen = cardsAtStage(ts, holeCards("-45 -55"));
    for (int i = 0; i < kSevenCards; ++i) {
      const int cell = c.cells[i];
      const Card want = cell < 0 ? ph(cell) : ts.board[cell];
      EXPECT_EQ(seen[i], want) << "stage " << stageNumber(c.stage) << " card " << i;
    }
    EXPECT_EQ(boardStrength(ts), c.boardStrength) << "stage " << stageNumber(c.stage);
  }
}

TEST(EvaluateBoard, HoleCardsThatAddNothingScoreZero) {
  struct Case {
    std::string_view hole;
    std::int32_t strength;
  };
  const Case cases[] = {
      {"2d 3h", 0},    // Two and Three under a Seven-high flop
      {"Ad Js", 12},   // Ace high
      {"7d 2s", 105},  // pairs the Seven
  };
  for (const Case& c : cases) {
    TableState ts = flopTable();
    setHole(ts, Geek, c.hole);
    const SevenCards seen = cardsAtStage(ts, ts.hole[Geek]);
    EXPECT_EQ(seen[0], ts.hole[Geek][0]) << c.hole;
    EXPECT_EQ(seen[1], ts.hole[Geek][1]) << c.hole;
    EXPECT_EQ(handOverBoard(ts, Geek, boardStrength(ts)).strength, c.strength) << c.hole;
    const DecisionInputs in = decisionInputs(ts, Geek);
    EXPECT_EQ(in.hand.strength, c.strength) << c.hole;
    EXPECT_FALSE(in.looseBettor) << "the fixture's user bets tight";
  }
}

TEST(EvaluateBoard, TheBettorComesFromTheTable) {
  TableState ts = flopTable();
  ts.looseBettor = 0;
  EXPECT_FALSE(decisionInputs(ts, Geek).looseBettor);
  ts.looseBettor = 1;
  EXPECT_TRUE(decisionInputs(ts, Geek).looseBettor);
}

}  // namespace
}  // namespace holdem
