// Every figure on hand-built hands, one hand per case, with the values worked out by hand. The
// table is You (0), Freak (1) and Geek (2); the other seats are counted out at the deal. Small
// blind 1, big blind 2, big bet 4.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "stats/starting_hands.h"
#include "stats/statistics.h"
#include "stats/stats_json.h"

namespace holdem::stats {
namespace {

using history::HandAction;
using history::HandEnd;
using history::HandRecord;
using K = history::HandActionKind;
constexpr Stage P = Stage::PreFlop, F = Stage::Flop;
constexpr std::optional<double> kNone = std::nullopt;

// The wins pay one pot, but for the bets handed back (returned, by seat).
HandRecord threeSeatHand(std::vector<HandAction> actions, HandEnd end, bool geekOut = false,
                         std::array<std::int32_t, 3> returned = {}) {
  HandRecord h;
  h.bigBet = 4;
  h.end = end;
  h.actions = std::move(actions);
  PotResult pot;
  for (const HandAction& a : h.actions)
    if (a.kind == K::Win) pot.won[a.seat] += a.amount;
  for (int seat = 0; seat < 3; ++seat) {
    pot.won[seat] -= returned[seat];
    h.returned[seat] = returned[seat];
  }
  h.pots = {pot};
  for (int seat = Geek + 1; seat < kSeatCount; ++seat) h.sitsOut[seat] = true;
  h.sitsOut[Geek] = geekOut;
  return h;
}

struct Expected {
  std::int64_t dealt;
  std::optional<double> vpip, pfr, af, wtsd, wsd;
  std::int64_t net;
  std::optional<double> bbPer100;
};

struct Case {
  const char* name;
  HandRecord hand;
  std::array<Expected, 3> seats;  // You, Freak, Geek
};

// clang-format off
const std::vector<Case> kCases{
    {"a pre-flop raise wins uncontested",
     threeSeatHand({{K::PostSmallBlind, 1, P, 1}, {K::PostBigBlind, 2, P, 2}, {K::Raise, 0, P, 4},
                    {K::Fold, 1, P, 0}, {K::Fold, 2, P, 0}, {K::Win, 0, P, 7}},
                   HandEnd::Uncontested),
     {{{1, 1.0, 1.0, kNone, kNone, kNone,  3,  75.0},
       {1, 0.0, 0.0, kNone, kNone, kNone, -1, -25.0},
       {1, 0.0, 0.0, kNone, kNone, kNone, -2, -50.0}}}},
    {"a limp, a flop raise called, a contested showdown",
     threeSeatHand({{K::PostSmallBlind, 1, P, 1}, {K::PostBigBlind, 2, P, 2}, {K::Call, 0, P, 2},
                    {K::Call, 1, P, 1}, {K::Flop, 0, F, 0}, {K::Check, 2, F, 0},
                    {K::Check, 0, F, 0}, {K::Raise, 1, F, 2}, {K::Fold, 2, F, 0},
                    {K::Call, 0, F, 2}, {K::Win, 1, F, 10}},
                   HandEnd::Showdown),
     {{{1, 1.0, 0.0, 0.0,   1.0, 0.0,   -4, -100.0},
       {1, 1.0, 0.0, kNone, 1.0, 1.0,    6,  150.0},
       {1, 0.0, 0.0, kNone, 0.0, kNone, -2,  -50.0}}}},
    {"a big blind that only posts takes the blinds",
     threeSeatHand({{K::PostSmallBlind, 1, P, 1}, {K::PostBigBlind, 2, P, 2}, {K::Fold, 0, P, 0},
                    {K::Fold, 1, P, 0}, {K::Win, 2, P, 3}},
                   HandEnd::Showdown),
     {{{1, 0.0, 0.0, kNone, kNone, kNone,  0,   0.0},
       {1, 0.0, 0.0, kNone, kNone, kNone, -1, -25.0},
       {1, 0.0, 0.0, kNone, kNone, kNone,  1,  25.0}}}},
    {"a fold to a raise",
     threeSeatHand({{K::PostSmallBlind, 1, P, 1}, {K::PostBigBlind, 2, P, 2}, {K::Fold, 0, P, 0},
                    {K::Raise, 1, P, 3}, {K::Fold, 2, P, 0}, {K::Win, 1, P, 6}},
                   HandEnd::Showdown),
     {{{1, 0.0, 0.0, kNone, kNone, kNone,  0,   0.0},
       {1, 1.0, 1.0, kNone, kNone, kNone,  2,  50.0},
       {1, 0.0, 0.0, kNone, kNone, kNone, -2, -50.0}}}},
    {"an uncontested showdown after the flop",
     threeSeatHand({{K::PostSmallBlind, 1, P, 1}, {K::PostBigBlind, 2, P, 2}, {K::Call, 0, P, 2},
                    {K::Call, 1, P, 1}, {K::Flop, 0, F, 0}, {K::Raise, 2, F, 2},
                    {K::Fold, 0, F, 0}, {K::Fold, 1, F, 0}, {K::Win, 2, F, 8}},
                   HandEnd::Showdown),
     {{{1, 1.0, 0.0, kNone, 0.0, kNone, -2, -50.0},
       {1, 1.0, 0.0, kNone, 0.0, kNone, -2, -50.0},
       {1, 0.0, 0.0, kNone, 0.0, kNone,  4, 100.0}}}},
    {"a split pot with the odd chip to the first winner",
     threeSeatHand({{K::PostSmallBlind, 1, P, 1}, {K::PostBigBlind, 2, P, 2}, {K::Call, 0, P, 2},
                    {K::Call, 1, P, 1}, {K::Check, 2, P, 0}, {K::Flop, 0, F, 0},
                    {K::Raise, 0, F, 2}, {K::Call, 1, F, 2}, {K::Call, 2, F, 2},
                    {K::Win, 1, F, 6}, {K::Win, 2, F, 6}},
                   HandEnd::Showdown),
     {{{1, 1.0, 0.0, kNone, 1.0, 0.0, -4, -100.0},
       {1, 1.0, 0.0, 0.0,   1.0, 1.0,  2,   50.0},
       {1, 0.0, 0.0, 0.0,   1.0, 1.0,  2,   50.0}}}},
    {"a seat counted out at the deal",
     threeSeatHand({{K::PostSmallBlind, 0, P, 1}, {K::PostBigBlind, 1, P, 2}, {K::Fold, 0, P, 0},
                    {K::Win, 1, P, 3}},
                   HandEnd::Showdown, true),
     {{{1, 0.0, 0.0, kNone, kNone, kNone, -1, -25.0},
       {1, 0.0, 0.0, kNone, kNone, kNone,  1,  25.0},
       {0, kNone, kNone, kNone, kNone, kNone, 0, kNone}}}},
};

// A bet handed back is paid to the seat but wins it nothing.
const std::vector<Case> kBetsHandedBack{
    {"a short all-in wins the showdown: the bigger stack's excess handed back is no win",
     threeSeatHand({{K::PostSmallBlind, 1, P, 1}, {K::PostBigBlind, 2, P, 2}, {K::Call, 0, P, 2},
                    {K::Raise, 1, P, 5}, {K::Fold, 2, P, 0}, {K::Call, 0, P, 2, true},
                    {K::Flop, 0, F, 0}, {K::Win, 0, F, 10}, {K::Win, 1, F, 2}},
                   HandEnd::Showdown, false, {0, 2, 0}),
     {{{1, 1.0, 0.0, kNone, 1.0, 1.0,    6,  150.0},
       {1, 1.0, 1.0, kNone, 1.0, 0.0,   -4, -100.0},
       {1, 0.0, 0.0, kNone, kNone, kNone, -2, -50.0}}}},
};
// clang-format on

void expectFraction(const std::optional<double>& got, const std::optional<double>& want,
                    const std::string& what) {
  ASSERT_EQ(got.has_value(), want.has_value()) << what;
  if (want) {
    EXPECT_DOUBLE_EQ(*got, *want) << what;
  }
}

TEST(StatsFigures, EachFigureOfOneHand) {
  std::vector<Case> all = kCases;
  all.insert(all.end(), kBetsHandedBack.begin(), kBetsHandedBack.end());
  for (const Case& c : all) {
    Statistics stats;
    addHand(stats, c.hand);
    EXPECT_EQ(stats.hands, 1) << c.name;
    for (int seat = 0; seat < 3; ++seat) {
      const SeatFigures f = figuresOf(stats.seats[seat]);
      const Expected& e = c.seats[static_cast<std::size_t>(seat)];
      const std::string row = std::string(c.name) + ", " + std::string(kSeatNames[seat]);
      EXPECT_EQ(f.dealt, e.dealt) << row;
      expectFraction(f.vpip, e.vpip, row + ": vpip");
      expectFraction(f.pfr, e.pfr, row + ": pfr");
      expectFraction(f.af, e.af, row + ": af");
      expectFraction(f.wtsd, e.wtsd, row + ": wtsd");
      expectFraction(f.wsd, e.wsd, row + ": wsd");
      EXPECT_EQ(f.net, e.net) << row;
      expectFraction(f.bbPer100, e.bbPer100, row + ": bbPer100");
    }
    EXPECT_EQ(stats.seats[Robot].dealt, 0) << c.name;
  }
}

// Over several hands the figures are sums: AF counts actions, not hands; big bets per 100 use
// each hand's own big bet.
TEST(StatsFigures, SumsOverHands) {
  Statistics stats;
  for (const Case& c : kCases) addHand(stats, c.hand);
  HandRecord bigger = kCases[0].hand;  // You win 3 at a big bet of 8
  bigger.bigBet = 8;
  addHand(stats, bigger);
  const SeatFigures you = figuresOf(stats.seats[You]);
  EXPECT_EQ(you.dealt, 8);
  EXPECT_DOUBLE_EQ(*you.vpip, 5.0 / 8);  // two raises, three calls pre-flop
  EXPECT_DOUBLE_EQ(*you.pfr, 2.0 / 8);
  EXPECT_DOUBLE_EQ(*you.af, 1.0 / 1);    // one flop raise, one flop call
  EXPECT_DOUBLE_EQ(*you.wtsd, 2.0 / 3);  // saw three flops, two contested showdowns
  EXPECT_DOUBLE_EQ(*you.wsd, 0.0);
  EXPECT_EQ(you.net, 3 - 4 + 0 + 0 - 2 - 4 - 1 + 3);
  // (0.75 - 1 + 0 + 0 - 0.5 - 1 - 0.25 + 0.375) big bets over 8 hands.
  EXPECT_DOUBLE_EQ(*you.bbPer100, 100.0 * -1.625 / 8);
  EXPECT_EQ(stats.seats[You].handsWon, 2);
  EXPECT_EQ(stats.seats[You].biggestPotWon, 7);
  EXPECT_EQ(stats.seats[Geek].showdownsWon, 1);
  ASSERT_EQ(stats.graph.size(), 8u);
  EXPECT_EQ(stats.graph[1].total, -1);
  EXPECT_EQ(stats.graph[1].atShowdown, -4);
  EXPECT_EQ(stats.graph[1].withoutShowdown, 3);
}

TEST(StatsFigures, MatchStartsWhereTheMatchChanges) {
  Statistics stats;
  for (std::int64_t match : {3, 3, 4, 4, 4, 9}) {
    HandRecord h = kCases[0].hand;
    h.matchId = match;
    addHand(stats, h);
  }
  EXPECT_EQ(stats.matchStarts, (std::vector<std::int64_t>{0, 2, 5}));
}

TEST(StatsJson, SeatsInOrderWithNullWhereNothingCounts) {
  Statistics stats;
  addHand(stats, kCases[6].hand);
  const std::string json = statsJson(stats);
  const std::string you =
      "{\"hands\":1,\"seats\":[{\"seat\":\"You\",\"dealt\":1,\"vpip\":0.000000,"
      "\"pfr\":0.000000,\"af\":null,\"wtsd\":null,\"wsd\":null,\"net\":-1,"
      "\"bbPer100\":-25.000000},";
  EXPECT_EQ(json.substr(0, you.size()), you);
  EXPECT_NE(json.find("{\"seat\":\"Geek\",\"dealt\":0,\"vpip\":null,\"pfr\":null,\"af\":null,"
                      "\"wtsd\":null,\"wsd\":null,\"net\":0,\"bbPer100\":null}"),
            std::string::npos);
  EXPECT_EQ(json.substr(json.size() - 3), "}]}");
}

struct GridCase {
  Card first, second;
  GridCell cell;
  const char* name;
  HandShape shape;
};

// clang-format off
constexpr std::array<GridCase, 6> kGridCases{{
    {{0, 12}, {0, 11}, {0, 1},   "AKs", HandShape::Suited},
    {{1, 11}, {0, 12}, {1, 0},   "AKo", HandShape::Offsuit},
    {{2, 0},  {3, 0},  {12, 12}, "22",  HandShape::Pair},
    {{3, 12}, {1, 12}, {0, 0},   "AA",  HandShape::Pair},
    {{0, 5},  {2, 0},  {12, 7},  "72o", HandShape::Offsuit},
    {{2, 0},  {2, 5},  {7, 12},  "72s", HandShape::Suited},
}};
// clang-format on

TEST(StartingHands, CellNameAndShape) {
  for (const GridCase& c : kGridCases) {
    const GridCell cell = gridCellOf({c.first, c.second});
    EXPECT_EQ(cell, c.cell) << c.name;
    EXPECT_EQ(classNameOf(cell), c.name);
    EXPECT_EQ(shapeOf(cell), c.shape) << c.name;
  }
}

}  // namespace
}  // namespace holdem::stats
