// The equity calculator: spots counted by hand, a known pre-flop figure, sampling against
// enumeration, and the request's limits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "odds/equity.h"

namespace holdem::odds {
namespace {

EquityRequest request(std::string_view hole, std::string_view board, int opponents) {
  auto r = equityRequestFromText(hole, board, opponents);
  EXPECT_TRUE(r) << hole << " | " << board << " vs " << opponents;
  auto out = r.value_or(EquityRequest{});
  out.seed = 7;
  out.timeLimit = {};
  return out;
}

// Spots whose chances were counted by hand (45 unseen cards on the river: 990 hands of two).
struct HandCountedSpot {
  const char* name;
  const char* hole;
  const char* board;
  int opponents;
  double win, tie, lose;
  EquityMethod method;
};
const HandCountedSpot kHandCounted[] = {
    {"a made royal flush, one hand", "AhKh", "QhJhTh2c3d", 1, 1, 0, 0, EquityMethod::Exact},
    {"a made royal flush, two hands", "AhKh", "QhJhTh2c3d", 2, 1, 0, 0, EquityMethod::Exact},
    {"a made royal flush, seven hands", "AhKh", "QhJhTh2c3d", 7, 1, 0, 0, EquityMethod::Sampled},
    {"the board's royal flush plays for all", "2c3d", "AsKsQsJsTs", 1, 0, 1, 0,
     EquityMethod::Exact},
    {"the board plays for all, five hands", "2c3d", "AsKsQsJsTs", 5, 0, 1, 0,
     EquityMethod::Sampled},
    // Aces on Kh Qd 7c 4s 2h: 15 sets and 90 two pairs beat them, AhAs ties, 884 lose.
    {"aces against one hand on the river", "AcAd", "KhQd7c4s2h", 1, 884.0 / 990, 1.0 / 990,
     105.0 / 990, EquityMethod::Exact},
    // Kings full of sevens: nothing beats them; any hand holding Kh ties (44 of 990) ...
    {"a full house only the last king ties", "Ks7c", "KcKd7s7h2c", 1, 946.0 / 990, 44.0 / 990, 0,
     EquityMethod::Exact},
    // ... and against two hands the tie is Kh among the four cards dealt from 45.
    {"the same full house against two hands", "Ks7c", "KcKd7s7h2c", 2, 41.0 / 45, 4.0 / 45, 0,
     EquityMethod::Exact},
};

TEST(Equity, SpotsCountedByHand) {
  for (const HandCountedSpot& spot : kHandCounted) {
    SCOPED_TRACE(spot.name);
    const EquityResult r = computeEquity(request(spot.hole, spot.board, spot.opponents));
    EXPECT_EQ(r.method, spot.method);
    EXPECT_NEAR(r.win, spot.win, 1e-12);
    EXPECT_NEAR(r.tie, spot.tie, 1e-12);
    EXPECT_NEAR(r.lose, spot.lose, 1e-12);
    EXPECT_FALSE(r.cancelled);
    if (spot.method == EquityMethod::Exact) {
      EXPECT_EQ(r.standardError, 0);
    }
  }
}

TEST(Equity, ExactCaseCounts) {
  struct Row {
    const char* board;
    int opponents;
    std::uint64_t cases;
  };
  constexpr Row kRows[] = {
      {"QhJhTh2c3d", 1, 990},                  // C(45,2)
      {"QhJhTh2c3d", 2, 990ull * 903 / 2},     // two disjoint hands, unordered
      {"QhJhTh2c", 1, 46ull * 990},            // 46 rivers
      {"QhJhTh2c", 2, 46ull * 990 * 903 / 2},  // 46 rivers, two hands
      {"QhJhTh", 1, 1081ull * 990},            // C(47,2) turn-and-river pairs
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.board) + " vs " + std::to_string(row.opponents));
    const EquityResult r = computeEquity(request("AsAd", row.board, row.opponents));
    EXPECT_EQ(r.method, EquityMethod::Exact);
    EXPECT_EQ(r.trials, row.cases);
    EXPECT_NEAR(r.win + r.tie + r.lose, 1, 1e-12);
  }
}

TEST(Equity, PocketAcesAgainstOneHandPreFlop) {
  const EquityResult r = computeEquity(request("AhAs", "", 1));
  EXPECT_EQ(r.method, EquityMethod::Sampled);
  // The known figure: 85.2% equity, win plus half the ties.
  EXPECT_NEAR(r.win + r.tie / 2, 0.852, 3 * r.standardError + 0.0005);
  EXPECT_LE(r.standardError, kDefaultTargetError);
}

// Sampling the very spots that are enumerated lands within three standard errors.
TEST(Equity, SamplingAgreesWithEnumeration) {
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
    auto req = request(row.hole, row.board, row.opponents);
    const EquityResult exact = computeEquity(req);
    req.sampleAlways = true;
    const EquityResult sampled = computeEquity(req);
    ASSERT_EQ(exact.method, EquityMethod::Exact);
    ASSERT_EQ(sampled.method, EquityMethod::Sampled);
    EXPECT_NEAR(sampled.win, exact.win, 3 * sampled.standardError);
    const double tieError = std::sqrt(exact.tie * (1 - exact.tie) / sampled.trials);
    EXPECT_NEAR(sampled.tie, exact.tie, 3 * tieError + 1e-9);
  }
}

TEST(Equity, SameSeedSameResult) {
  auto req = request("QdJd", "Td9c2s", 4);
  const EquityResult first = computeEquity(req);
  const EquityResult second = computeEquity(req);
  EXPECT_EQ(first.trials, second.trials);
  EXPECT_EQ(first.win, second.win);
  EXPECT_EQ(first.tie, second.tie);
  req.seed = 8;
  EXPECT_NE(computeEquity(req).win, first.win);
}

TEST(Equity, SamplingStopsAtTheSampleLimit) {
  auto req = request("QdJd", "", 7);
  req.maxSamples = 1000;
  const EquityResult r = computeEquity(req);
  EXPECT_EQ(r.trials, 1000u);
  EXPECT_GT(r.standardError, kDefaultTargetError);
}

TEST(Equity, ACancelledComputationStopsEarly) {
  std::stop_source stop;
  stop.request_stop();
  for (const char* board : {"", "Td9c2s"}) {
    SCOPED_TRACE(board);
    const EquityResult r = computeEquity(request("QdJd", board, 2), stop.get_token());
    EXPECT_TRUE(r.cancelled);
  }
}

TEST(Equity, RequestsOutsideTheLimitsAreRefused) {
  struct Row {
    const char* hole;
    const char* board;
    int opponents;
  };
  constexpr Row kRows[] = {
      {"Ah", "", 1},
      {"AhKdQs", "", 1},
      {"AhAh", "", 1},
      {"AhKd", "Ah2c3c", 1},
      {"AhKd", "2c", 1},
      {"AhKd", "2c3c", 1},
      {"AhKd", "2c3c4c5c6c7c", 1},
      {"AhKd", "", 0},
      {"AhKd", "", 8},
      {"AhKd", "", -1},
      {"Ahx", "", 1},
      {"AhKd", "2c3c4", 1},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.hole) + " | " + row.board + " vs " +
                 std::to_string(row.opponents));
    EXPECT_FALSE(equityRequestFromText(row.hole, row.board, row.opponents));
  }
}

TEST(Equity, JsonHasTheFieldsInOrder) {
  EquityResult r;
  r.win = 0.5;
  r.tie = 0.25;
  r.lose = 0.25;
  r.method = EquityMethod::Sampled;
  r.trials = 12345;
  r.standardError = 0.001;
  r.ms = 3.5;
  EXPECT_EQ(equityJson(r),
            "{\"win\":0.500000,\"tie\":0.250000,\"lose\":0.250000,\"method\":\"sampled\","
            "\"trials\":12345,\"stderr\":0.001000,\"ms\":3.500}");
}

}  // namespace
}  // namespace holdem::odds
