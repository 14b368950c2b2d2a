// What the strong opponents read of the seats: the counts a hand adds, the rates with their
// prior, the pre-flop chart made by our own simulation, and the ranges that actions narrow.
#include <gtest/gtest.h>

#include "odds/cards.h"
#include "strong/preflop_chart.h"
#include "strong/ranges.h"
#include "strong/tendencies.h"

namespace holdem::strong {
namespace {

using enum Move;
using enum Street;

ActionLog logOf(std::initializer_list<PublicAction> actions) {
  ActionLog log;
  for (const PublicAction& a : actions) log.add(a);
  return log;
}

// Seat 1 limps and calls the flop bet; seat 2 raises pre-flop and bets; seat 3 calls pre-flop
// and folds to the bet; seat 4 only posts and folds.
TEST(StrongTendencies, AHandAddsItsCounts) {
  const ActionLog log = logOf({{3, PreFlop, SmallBlind, 1},
                               {4, PreFlop, BigBlind, 2},
                               {1, PreFlop, Call, 2},
                               {2, PreFlop, BetOrRaise, 4},
                               {3, PreFlop, Call, 3},
                               {4, PreFlop, Fold, 0},
                               {1, PreFlop, Call, 2},
                               {3, Flop, Check, 0},
                               {1, Flop, Check, 0},
                               {2, Flop, BetOrRaise, 2},
                               {3, Flop, Fold, 0},
                               {1, Flop, Call, 2}});
  PerSeat<Tendencies> observed{};
  PerSeat<std::uint8_t> dealtIn{1, 1, 1, 1, 1, 0, 0, 0};
  observeHand(observed, log, dealtIn);
  struct Row {
    int seat;
    Tendencies t;
  };
  // clang-format off
  //                hands vol  pfr  aggr calls checks faced folds
  const Row kRows[]{
      {0, {         1,    0,   0,   0,   0,    0,     0,    0}},
      {1, {         1,    1,   0,   0,   1,    1,     1,    0}},
      {2, {         1,    1,   1,   1,   0,    0,     0,    0}},
      {3, {         1,    1,   0,   0,   0,    1,     1,    1}},
      {4, {         1,    0,   0,   0,   0,    0,     0,    0}},
      {5, {         0,    0,   0,   0,   0,    0,     0,    0}},
  };
  // clang-format on
  for (const Row& row : kRows) EXPECT_EQ(observed[row.seat], row.t) << "seat " << row.seat;
}

TEST(StrongTendencies, RatesStartAtThePriorAndMoveToWhatIsSeen) {
  const SeatRates none = ratesOf({});
  EXPECT_DOUBLE_EQ(none.voluntary, kPriorRates.voluntary);
  EXPECT_DOUBLE_EQ(none.foldToBet, kPriorRates.foldToBet);
  // A seat seen in 3000 hands playing every one and raising none.
  Tendencies station{};
  station.hands = station.voluntary = 3000;
  station.postflopCalls = 5000;
  station.betsFaced = 5000;
  const SeatRates seen = ratesOf(station);
  EXPECT_NEAR(seen.voluntary, 1.0, 0.01);
  EXPECT_NEAR(seen.preflopRaise, 0.0, 0.01);
  EXPECT_NEAR(seen.aggression, 0.0, 0.01);
  EXPECT_NEAR(seen.foldToBet, 0.0, 0.01);
}

float percentileOf(const char* cards) {
  const auto c = *odds::parseCards(cards);
  return preflopPercentile(c[0], c[1]);
}

TEST(StrongPreflopChart, OrdersHandsAsLimitPlayersDo) {
  // Each row is stronger than the next.
  const char* kStrongerFirst[] = {"AsAh", "KsKh", "QsQh", "AsKs", "AsKd",
                                  "KsQs", "9s8s", "Ks4d", "7s2d"};
  for (std::size_t i = 0; i + 1 < std::size(kStrongerFirst); ++i)
    EXPECT_LT(percentileOf(kStrongerFirst[i]), percentileOf(kStrongerFirst[i + 1]))
        << kStrongerFirst[i] << " before " << kStrongerFirst[i + 1];
  EXPECT_LT(percentileOf("AsAh"), 0.005f);
  EXPECT_GT(percentileOf("7s2d"), 0.9f);
  // Every combination counted once: the classes' combinations sum to 1326.
  int combos = 0;
  for (int c = 0; c < kHandClasses; ++c) combos += combosOfClass(c);
  EXPECT_EQ(combos, kCombos);
}

TEST(StrongRanges, ARaiserHoldsStrongHandsAndAThreeBetterStrongerOnes) {
  SeatView v;
  v.seat = 0;
  v.hole.cards = {odds::cardIndex(0, 0), odds::cardIndex(1, 5)};  // 2c 7d
  v.actions = logOf({{1, PreFlop, SmallBlind, 1},
                     {2, PreFlop, BigBlind, 2},
                     {3, PreFlop, BetOrRaise, 4},
                     {4, PreFlop, BetOrRaise, 6},
                     {5, PreFlop, Call, 6}});
  Weights raiser{}, threeBetter{}, caller{};
  estimateRange(raiser, v, 3, {});
  estimateRange(threeBetter, v, 4, {});
  estimateRange(caller, v, 5, {});
  const auto weightOf = [](const Weights& w, const char* cards) {
    const auto c = *odds::parseCards(cards);
    return w[comboIndex(c[0], c[1])];
  };
  EXPECT_GT(weightOf(raiser, "AsAh"), 0.9f);
  EXPECT_LT(weightOf(raiser, "8s3h"), 0.01f);
  EXPECT_GT(weightOf(raiser, "AsJd"), 2 * weightOf(threeBetter, "AsJd"));
  EXPECT_GT(weightOf(caller, "9s8s"), weightOf(threeBetter, "9s8s"));
  // The seat's own cards are in no range.
  EXPECT_EQ(weightOf(raiser, "2c7d"), 0.0f);
}

}  // namespace
}  // namespace holdem::strong
