// The user's chances against K unknown hands: spots counted by hand, a known pre-flop figure,
// sampling against enumeration, the win chance's error, and the spots the engine refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "odds/user_odds.h"

namespace holdem::odds {
namespace {

UserSpot spotOf(std::string_view hole, std::string_view board, int opponents) {
  const auto h = parseCards(hole);
  const auto b = parseCards(board);
  EXPECT_TRUE(h && h->size() == 2 && b) << hole << " | " << board;
  if (!h || h->size() != 2 || !b) return {};
  return {{(*h)[0], (*h)[1]}, *b, opponents};
}

EquityAnswer answerOf(std::string_view hole, std::string_view board, int opponents,
                      EquityOptions options = userOptions(7), std::stop_token stop = {}) {
  const EquityOutcome outcome =
      computeShowdownEquity(userQuery(spotOf(hole, board, opponents)), options, stop);
  EXPECT_TRUE(outcome.answer) << outcome.error;
  return outcome.answer.value_or(EquityAnswer{{PlayerEquity{}}});
}

struct HandCountedSpot {
  const char* name;
  const char* hole;
  const char* board;
  int opponents;
  double win, tie, lose;
  bool exact;
};
const HandCountedSpot kHandCounted[] = {
    {"a made royal flush, one hand", "AhKh", "QhJhTh2c3d", 1, 1, 0, 0, true},
    {"a made royal flush, two hands", "AhKh", "QhJhTh2c3d", 2, 1, 0, 0, true},
    {"a made royal flush, seven hands", "AhKh", "QhJhTh2c3d", 7, 1, 0, 0, false},
    {"the board's royal flush plays for all", "2c3d", "AsKsQsJsTs", 1, 0, 1, 0, true},
    {"the board plays for all, five hands", "2c3d", "AsKsQsJsTs", 5, 0, 1, 0, false},
    // Aces on Kh Qd 7c 4s 2h: 15 sets and 90 two pairs beat them, AhAs ties, 884 lose.
    {"aces against one hand on the river", "AcAd", "KhQd7c4s2h", 1, 884.0 / 990, 1.0 / 990,
     105.0 / 990, true},
    // Kings full of sevens: nothing beats them; any hand holding Kh ties (44 of 990) ...
    {"a full house only the last king ties", "Ks7c", "KcKd7s7h2c", 1, 946.0 / 990, 44.0 / 990, 0,
     true},
    // ... and against two hands the tie is Kh among the four cards dealt from 45.
    {"the same full house against two hands", "Ks7c", "KcKd7s7h2c", 2, 41.0 / 45, 4.0 / 45, 0,
     true},
};

TEST(UserOdds, SpotsCountedByHand) {
  for (const HandCountedSpot& spot : kHandCounted) {
    SCOPED_TRACE(spot.name);
    const EquityAnswer a = answerOf(spot.hole, spot.board, spot.opponents);
    const PlayerEquity& user = a.players[0];
    EXPECT_EQ(a.exact, spot.exact);
    EXPECT_NEAR(user.win, spot.win, 1e-12);
    EXPECT_NEAR(user.tie, spot.tie, 1e-12);
    EXPECT_NEAR(loseChance(user), spot.lose, 1e-12);
    EXPECT_FALSE(a.cancelled);
    if (spot.exact) {
      EXPECT_EQ(user.standardError, 0);
    }
  }
}

TEST(UserOdds, ExactCaseCounts) {
  struct Row {
    const char* board;
    int opponents;
    std::uint64_t cases;
  };
  constexpr Row kRows[] = {
      {"QhJhTh2c3d", 1, 990},              // C(45,2)
      {"QhJhTh2c3d", 2, 990ull * 903},     // two disjoint hands, one for each seat
      {"QhJhTh2c", 1, 46ull * 990},        // 46 rivers
      {"QhJhTh2c", 2, 46ull * 990 * 903},  // 46 rivers, two hands
      {"QhJhTh", 1, 1081ull * 990},        // C(47,2) turn-and-river pairs
      {"QhJhTh", 2, 1081ull * 990 * 903},  // the same, two hands
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.board) + " vs " + std::to_string(row.opponents));
    // Every player's figures, which share the whole pot; and the user's alone, as the odds line
    // asks them, the same figures from a count that skips what only the opponents need.
    EquityOptions everyone = userOptions(7);
    everyone.onlyPlayer = -1;
    const EquityAnswer a = answerOf("AsAd", row.board, row.opponents, everyone);
    EXPECT_TRUE(a.exact);
    EXPECT_EQ(a.trials, row.cases);
    double equities = 0;
    for (const PlayerEquity& p : a.players) equities += p.equity;
    EXPECT_NEAR(equities, 1, 1e-12);
    const EquityAnswer user = answerOf("AsAd", row.board, row.opponents);
    EXPECT_EQ(user.trials, row.cases);
    EXPECT_EQ(user.players[0].win, a.players[0].win);
    EXPECT_EQ(user.players[0].tie, a.players[0].tie);
    EXPECT_EQ(user.players[0].equity, a.players[0].equity);
  }
}

TEST(UserOdds, PocketAcesAgainstOneHandPreFlop) {
  const EquityAnswer a = answerOf("AhAs", "", 1);
  const PlayerEquity& user = a.players[0];
  EXPECT_FALSE(a.exact);
  // The known figure: 85.2% equity, win plus half the ties.
  EXPECT_NEAR(user.equity, 0.852, 3 * user.standardError + 0.0005);
  EXPECT_LE(user.standardError, kUserTargetError);
}

// Sampling the very spots that are enumerated lands within three standard errors.
TEST(UserOdds, SamplingAgreesWithEnumeration) {
  struct Row {
    const char* hole;
    const char* board;
    int opponents;
  };
  constexpr Row kRows[] = {
      {"AhKh", "Qh7h2c", 1},     {"7c7d", "Ah9s2d", 1},   {"9s8s", "7s6d2c", 2},
      {"AcQd", "Qs9h4c2d", 2},   {"5h5c", "KdJh5s3c", 1}, {"KcJc", "Tc9d4h2s8c", 2},
      {"2d7h", "AcKsQh3d9c", 2},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.hole) + " on " + row.board + " vs " +
                 std::to_string(row.opponents));
    EquityOptions sampling = userOptions(7);
    const EquityAnswer exact = answerOf(row.hole, row.board, row.opponents, sampling);
    sampling.sampleAlways = true;
    const EquityAnswer sampled = answerOf(row.hole, row.board, row.opponents, sampling);
    ASSERT_TRUE(exact.exact);
    ASSERT_FALSE(sampled.exact);
    EXPECT_NEAR(sampled.players[0].win, exact.players[0].win, 3 * sampled.players[0].standardError);
    const double tie = exact.players[0].tie;
    const double tieError = std::sqrt(tie * (1 - tie) / static_cast<double>(sampled.trials));
    EXPECT_NEAR(sampled.players[0].tie, tie, 3 * tieError + 1e-9);
  }
}

TEST(UserOdds, SameSeedSameResult) {
  const EquityAnswer first = answerOf("QdJd", "Td9c2s", 4);
  const EquityAnswer second = answerOf("QdJd", "Td9c2s", 4);
  EXPECT_EQ(first.trials, second.trials);
  EXPECT_EQ(first.players[0].win, second.players[0].win);
  EXPECT_EQ(first.players[0].tie, second.players[0].tie);
  EXPECT_NE(answerOf("QdJd", "Td9c2s", 4, userOptions(8)).players[0].win, first.players[0].win);
}

TEST(UserOdds, SamplingStopsAtTheSampleLimit) {
  EquityOptions options = userOptions(7);
  options.maxSamples = 1000;
  const EquityAnswer a = answerOf("QdJd", "", 7, options);
  EXPECT_EQ(a.trials, 1000u);
  EXPECT_GT(a.players[0].standardError, kUserTargetError);
}

// The error is the win chance's, with two pseudo-wins and two pseudo-losses: a hand that never
// wins still has one, of sqrt(p (1 - p) / (n + 4)) with p = 2 / (n + 4).
TEST(UserOdds, AHandThatNeverWinsStillHasTheWinChancesError) {
  EquityOptions options = userOptions(3);
  options.maxSamples = 4096;
  options.targetError = 0;
  options.sampleAlways = true;
  const EquityAnswer a = answerOf("2c3d", "AsKsQsJs9s", 1, options);
  ASSERT_EQ(a.trials, 4096u);
  ASSERT_EQ(a.players[0].win, 0);
  const double n = 4096 + 4, p = 2 / n;
  EXPECT_NEAR(a.players[0].standardError, std::sqrt(p * (1 - p) / n), 1e-12);
}

TEST(UserOdds, ACancelledComputationStopsEarly) {
  std::stop_source stop;
  stop.request_stop();
  for (const char* board : {"", "Td9c2s"}) {
    SCOPED_TRACE(board);
    EXPECT_TRUE(answerOf("QdJd", board, 2, userOptions(7), stop.get_token()).cancelled);
  }
}

TEST(UserOdds, SpotsOutsideTheLimitsAreRefused) {
  struct Row {
    const char* hole;
    const char* board;
    int opponents;
    const char* error;
  };
  constexpr Row kRows[] = {
      {"AhKd", "Ah2c3c", 1, "the card Ah is given twice"},
      {"AhKd", "2c", 1, "the board has 0, 3, 4 or 5 cards, not 1"},
      {"AhKd", "2c3c4c5c6c7c", 1, "the board has 0, 3, 4 or 5 cards, not 6"},
      {"AhKd", "", 0, "fewer than 2 players"},
      {"AhKd", "", 8, "more than 8 players"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.error);
    const EquityOutcome outcome =
        computeShowdownEquity(userQuery(spotOf(row.hole, row.board, row.opponents)));
    EXPECT_FALSE(outcome.answer);
    EXPECT_EQ(outcome.error, row.error);
  }
}

}  // namespace
}  // namespace holdem::odds
