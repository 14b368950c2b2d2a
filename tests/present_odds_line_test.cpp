// The odds line: what the user can see at each moment of a hand, and the text shown for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/odds_line.h"
#include "tests/support/table_setup.h"

namespace holdem::testing {
namespace {

// A running hand at stage: every seat in with 100, the user holding 9h 9c.
TableState handAt(Stage stage) {
  TableState ts;
  ts.cash.fill(100);
  ts.stage = stage;
  ts.actions = {false, true, true, true, CheckOrCall::Call};
  ts.phase = HandPhase::HandRuns;
  ts.pot = 24;
  ts.toCall = 4;
  setHole(ts, You, "9h 9c");
  setHole(ts, Freak, "As Ad");  // never seen by the line
  setBoard(ts, "9d Kc 2s Th 3c");
  return ts;
}

struct SpotCase {
  const char* name;
  Stage stage;
  void (*change)(TableState&);
  bool shown;
  std::size_t boardCards = 0;
  int opponents = 0;
  const char* handName = "";
  std::int32_t toCall = 0;
};

const SpotCase kSpots[] = {
    {"pre-flop, the big blind waits", Stage::PreFlop,
     [](TableState& ts) { ts.lastRaiser[Robot] = 1; }, true, 0, 7, "One pair Nines", 4},
    {"the flop shows three", Stage::Flop, [](TableState&) {}, true, 3, 7, "Three Nines", 0},
    {"the turn, two folded and one broke", Stage::Turn,
     [](TableState& ts) {
       ts.folded[Geek] = ts.folded[Champ] = 1;
       ts.cash[Robot] = 0;
     },
     true, 4, 4, "Three Nines", 0},
    {"the river", Stage::River, [](TableState&) {}, true, 5, 7, "Three Nines", 0},
    {"the user has folded", Stage::Showdown, [](TableState& ts) { ts.folded[You] = 1; }, false, 0,
     0, "", 0},
    {"the hand is over", Stage::River, [](TableState& ts) { ts.phase = HandPhase::BetweenHands; },
     false, 0, 0, "", 0},
    {"every opponent out", Stage::Flop,
     [](TableState& ts) { ts.folded = {0, 1, 1, 1, 1, 1, 1, 1}; }, false, 0, 0, "", 0},
};

TEST(OddsLine, TheSpotIsWhatTheUserSees) {
  for (const SpotCase& c : kSpots) {
    SCOPED_TRACE(c.name);
    TableState ts = handAt(c.stage);
    c.change(ts);
    const auto spot = oddsSpot(ts);
    ASSERT_EQ(spot.has_value(), c.shown);
    if (!spot) continue;
    EXPECT_EQ(spot->cards.hole, (std::array<odds::CardIndex, 2>{2 * 13 + 7, 0 * 13 + 7}));
    EXPECT_EQ(spot->cards.board.size(), c.boardCards);
    EXPECT_EQ(spot->cards.opponents, c.opponents);
    EXPECT_EQ(spot->handName, c.handName);
    EXPECT_EQ(spot->toCall, c.toCall);
    odds::EquityOptions oneSample = odds::userOptions(1);
    oneSample.sampleAlways = true;
    oneSample.maxSamples = 1;
    const auto outcome = odds::computeShowdownEquity(odds::userQuery(spot->cards), oneSample);
    EXPECT_TRUE(outcome.answer) << outcome.error;
  }
}

TEST(OddsLine, TextWithAndWithoutChances) {
  TableState ts = handAt(Stage::PreFlop);
  ts.lastRaiser[Robot] = 1;
  const auto spot = oddsSpot(ts);
  ASSERT_TRUE(spot);
  EXPECT_EQ(oddsLineText(*spot, nullptr),
            "One pair Nines | win ... | against 7 | pot 24, 4 to call (6:1, need 14.3%)");
  odds::EquityAnswer answer;
  answer.players.resize(8);
  answer.players[0].win = 0.6243;
  answer.players[0].tie = 0.0109;
  EXPECT_EQ(oddsLineText(*spot, &answer),
            "One pair Nines | win 62.4% | tie 1.1% | against 7 | pot 24, 4 to call (6:1, need "
            "14.3%)");
}

// A high card is named as one, the lowest too, before the flop and after it.
TEST(OddsLine, AHighCardSaysSo) {
  struct Row {
    const char* hole;
    Stage stage;
    const char* name;
  } const kRows[] = {
      {"3h 2c", Stage::PreFlop, "High card Three"},
      {"Qh 5c", Stage::Flop, "High card King"},
  };
  for (const Row& row : kRows) {
    TableState ts = handAt(row.stage);
    setHole(ts, You, row.hole);
    const auto spot = oddsSpot(ts);
    ASSERT_TRUE(spot) << row.hole;
    EXPECT_EQ(spot->handName, row.name) << row.hole;
    EXPECT_TRUE(oddsLineText(*spot, nullptr).starts_with(std::string(row.name) + " | "))
        << row.hole;
  }
}

TEST(OddsLine, PotOddsAsPlayersReadThem) {
  struct Row {
    std::int32_t pot, toCall;
    const char* text;
  };
  const Row kRows[] = {
      {19, 2, "pot 19, 2 to call (9.5:1, need 9.5%)"},
      {3, 2, "pot 3, 2 to call (1.5:1, need 40%)"},
      {24, 4, "pot 24, 4 to call (6:1, need 14.3%)"},
      {10, 3, "pot 10, 3 to call (3.3:1, need 23.1%)"},
      {1, 4, "pot 1, 4 to call (1:4, need 80%)"},
      {2, 3, "pot 2, 3 to call (1:1.5, need 60%)"},
      {19, 0, "pot 19"},
  };
  for (const Row& r : kRows)
    EXPECT_EQ(potOddsText(r.pot, r.toCall), r.text) << r.pot << " " << r.toCall;
}

}  // namespace
}  // namespace holdem::testing
