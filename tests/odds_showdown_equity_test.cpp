// The equity engine: exact figures known in advance, exact counts against a brute force with the
// game's own evaluator, sampled figures within three standard errors of exact ones, seeds and
// threads, and the queries it refuses.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "odds/decision_equity.h"
#include "odds/showdown_equity.h"
#include "tests/support/game_hand_value.h"

namespace holdem::odds {
namespace {

std::vector<CardIndex> cards(std::string_view text) {
  const auto parsed = parseCards(text);
  EXPECT_TRUE(parsed) << text;
  return parsed.value_or(std::vector<CardIndex>{});
}

EquityQuery query(std::vector<std::string> players, std::string_view board = "",
                  std::string_view dead = "") {
  EquityQuery q;
  for (const std::string& p : players) {
    const auto player = playerFromText(p);
    EXPECT_TRUE(player) << p;
    q.players.push_back(player.value_or(PlayerCards{}));
  }
  q.board = cards(board);
  q.dead = cards(dead);
  return q;
}

EquityAnswer answer(const EquityQuery& q, const EquityOptions& options = {}) {
  const EquityOutcome outcome = computeShowdownEquity(q, options);
  EXPECT_TRUE(outcome.answer) << outcome.error;
  return outcome.answer.value_or(EquityAnswer{});
}

struct KnownCase {
  const char* name;
  const char* first;
  const char* second;
  const char* board;
  double firstEquity;
  double tolerance;  // the rounding of a published figure; 0 for a count made by hand
};
// The turn and flop rows were counted by hand: AdAh against a set of kings wins only when an ace
// comes, 2 of the 44 rivers; on the flop, one of the two aces with anything but the last king
// (2 x 42 boards) or both aces (1), of the 990 turn-and-river boards.
constexpr KnownCase kKnown[] = {
    {"suited ace-king against queens", "AhKh", "QsQc", "", 0.4621, 0.00005},
    {"aces against kings", "AsAh", "KsKd", "", 0.8195, 0.00005},
    {"two aces to come on the flop", "AsAd", "KsKd", "Kh7c2h", 85.0 / 990, 0},
    {"one ace to come on the turn", "AhAd", "KcKs", "Kd7h2c3s", 2.0 / 44, 0},
};

TEST(ShowdownEquity, ExactFiguresKnownInAdvance) {
  for (const KnownCase& c : kKnown) {
    SCOPED_TRACE(c.name);
    const EquityAnswer a = answer(query({c.first, c.second}, c.board));
    EXPECT_TRUE(a.exact);
    EXPECT_EQ(a.standardError, 0);
    EXPECT_NEAR(a.players[0].equity, c.firstEquity, c.tolerance + 1e-12);
    EXPECT_NEAR(a.players[0].equity + a.players[1].equity, 1.0, 1e-12);
  }
}

// Every deal of the players' combinations and every board, each seat's seven cards valued by the
// game's evaluator: wins, ties and shares counted one deal at a time, each by the product of its
// combinations' weights.
struct BruteCount {
  std::vector<double> win, tie, equity;
  std::uint64_t deals = 0;
};

BruteCount bruteForce(const EquityQuery& q) {
  const auto n = q.players.size();
  BruteCount count{std::vector<double>(n), std::vector<double>(n), std::vector<double>(n), 0};
  std::array<bool, kCards> used{};
  for (CardIndex c : q.board) used[c] = true;
  for (CardIndex c : q.dead) used[c] = true;
  std::vector<Combo> holes(n);
  std::vector<CardIndex> board = q.board;
  double weight = 1, totalWeight = 0;
  const auto showdown = [&] {
    std::vector<int> values(n);
    for (std::size_t p = 0; p < n; ++p)
      values[p] = test::gameHandValue(
          {holes[p][0], holes[p][1], board[0], board[1], board[2], board[3], board[4]});
    const int best = *std::max_element(values.begin(), values.end());
    const auto winners = std::count(values.begin(), values.end(), best);
    for (std::size_t p = 0; p < n; ++p)
      if (values[p] == best) {
        (winners == 1 ? count.win : count.tie)[p] += weight;
        count.equity[p] += weight / static_cast<double>(winners);
      }
    ++count.deals;
    totalWeight += weight;
  };
  const auto completeBoard = [&](auto&& self, CardIndex from) -> void {
    if (board.size() == 5) return showdown();
    for (CardIndex c = from; c < kCards; ++c) {
      if (used[c]) continue;
      used[c] = true;
      board.push_back(c);
      self(self, c + 1);
      board.pop_back();
      used[c] = false;
    }
  };
  const auto deal = [&](auto&& self, std::size_t player) -> void {
    if (player == n) return completeBoard(completeBoard, 0);
    std::vector<Combo> combos = q.players[player].combos;
    if (q.players[player].random)
      for (CardIndex a = 1; a < kCards; ++a)
        for (CardIndex b = 0; b < a; ++b) combos.push_back({a, b});
    const std::vector<float>& weights = q.players[player].weights;
    for (std::size_t i = 0; i < combos.size(); ++i) {
      const Combo& c = combos[i];
      const double w = weights.empty() ? 1.0 : weights[i];
      if (used[c[0]] || used[c[1]] || w == 0) continue;
      used[c[0]] = used[c[1]] = true;
      holes[player] = c;
      weight *= w;
      self(self, player + 1);
      weight /= w;
      used[c[0]] = used[c[1]] = false;
    }
  };
  deal(deal, 0);
  for (std::size_t p = 0; p < n; ++p) {
    count.win[p] /= totalWeight;
    count.tie[p] /= totalWeight;
    count.equity[p] /= totalWeight;
  }
  return count;
}

struct SmallCase {
  const char* name;
  std::vector<std::string> players;
  const char* board;
  const char* dead;
};
const SmallCase kSmall[] = {
    {"two hands on the turn", {"AhKh", "QsQc"}, "Qh7h2c3d", ""},
    {"three hands on the flop, a flush and a straight to come",
     {"Ah5h", "9c8c", "KdKs"},
     "Th7h6c",
     ""},
    {"a chopped straight on the board", {"2c3d", "2h4d"}, "TsJsQhKdAc", ""},
    {"ranges on the turn with dead cards", {"QQ+", "AKs,JTs", "7h7d"}, "Js7s2c9d", "As"},
    {"a random hand on the turn", {"AhQh", "random"}, "Kh8h3c2d", ""},
    {"four hands on the flop, a board of three of a suit",
     {"Ac2c", "KcQd", "JdTd", "9s9h"},
     "5c6c7d",
     "Kd"},
    {"a board flush for everyone", {"2d3h", "4s5d"}, "AcKcQc9c7c", ""},
    // Deals alike but for the names of suits the query treats alike are counted once, weighted.
    {"a range against a random hand, every suit alike", {"JJ+,AKs", "random"}, "5c5d5h5s", ""},
    {"ranges on the turn, two pairs of suits alike", {"TT+,AKs", "KQs,JTs,87s"}, "8c8d2h2s", ""},
    {"a fixed hand that two suits alike leave as it is",
     {"QQ+,AKs", "AhAd", "random"},
     "7c7d7h2s3s",
     ""},
    {"a dead card that one suit alone holds", {"QQ+,A9s", "random"}, "5c5d9h9s", "Jh"},
};

TEST(ShowdownEquity, ExactCountsAgreeWithABruteForceOverEveryDeal) {
  for (const SmallCase& c : kSmall) {
    SCOPED_TRACE(c.name);
    const EquityQuery q = query(c.players, c.board, c.dead);
    const BruteCount brute = bruteForce(q);
    const EquityAnswer a = answer(q);
    ASSERT_TRUE(a.exact);
    EXPECT_EQ(a.trials, brute.deals);
    for (std::size_t p = 0; p < c.players.size(); ++p) {
      SCOPED_TRACE(c.players[p]);
      EXPECT_NEAR(a.players[p].win, brute.win[p], 1e-12);
      EXPECT_NEAR(a.players[p].tie, brute.tie[p], 1e-12);
      EXPECT_NEAR(a.players[p].equity, brute.equity[p], 1e-12);
    }
  }
}

// Weighted ranges: each player's weights repeat a pattern over its combinations in their order.
struct WeightedCase {
  const char* name;
  std::vector<std::string> players;
  std::vector<std::vector<float>> patterns;  // per player; empty: no weights
  const char* board;
};

EquityQuery weightedQuery(const WeightedCase& c) {
  EquityQuery q = query(c.players, c.board);
  for (std::size_t p = 0; p < c.patterns.size(); ++p) {
    const std::vector<float>& pattern = c.patterns[p];
    if (pattern.empty()) continue;
    for (std::size_t i = 0; i < q.players[p].combos.size(); ++i)
      q.players[p].weights.push_back(pattern[i % pattern.size()]);
  }
  return q;
}

const WeightedCase kWeighted[] = {
    {"a weighted range against a hand on the turn",
     {"QQ+,AKs", "AhKd"},
     {{1, 0.5f, 0.25f}},
     "Qh7h2c3d"},
    {"two weighted ranges on the flop",
     {"TT+,AQs+", "KQs,JTs,98s"},
     {{2, 1, 0.1f}, {0.3f, 1}},
     "Th7h6c"},
    {"weights that tell apart suits the board leaves alike",
     {"JJ+", "random"},
     {{1, 0.2f, 0.6f, 0.05f}},
     "5c5d5h5s"},
    {"weights of 0 among three players",
     {"99+,AKo", "KK+", "7h7d"},
     {{0, 1, 3}, {1, 0}},
     "Js7s2c9d"},
};

TEST(ShowdownEquity, WeightedRangesAgreeWithABruteForceExactlyAndWhenSampled) {
  for (const WeightedCase& c : kWeighted) {
    SCOPED_TRACE(c.name);
    const EquityQuery q = weightedQuery(c);
    const BruteCount brute = bruteForce(q);
    const EquityAnswer exact = answer(q);
    EquityOptions options;
    options.sampleAlways = true;
    options.seed = 11;
    options.targetError = 0.002;
    const EquityAnswer sampled = answer(q, options);
    ASSERT_TRUE(exact.exact);
    for (std::size_t p = 0; p < c.players.size(); ++p) {
      SCOPED_TRACE(c.players[p]);
      EXPECT_NEAR(exact.players[p].win, brute.win[p], 1e-12);
      EXPECT_NEAR(exact.players[p].tie, brute.tie[p], 1e-12);
      EXPECT_NEAR(exact.players[p].equity, brute.equity[p], 1e-12);
      EXPECT_NEAR(sampled.players[p].equity, brute.equity[p], 4 * sampled.players[p].standardError);
    }
  }
}

// A weight of 0 leaves its combination out, and weights all alike are no weights: either way the
// answer is the unweighted one of the combinations left, to the last bit, exact or sampled.
TEST(ShowdownEquity, WeightsOfZeroOrAllAlikeGiveTheUnweightedAnswer) {
  struct Row {
    const char* name;
    std::vector<float> pattern;
  };
  const Row rows[] = {{"every other combination weighs 0", {0, 0.7f}},
                      {"every combination weighs 0.7", {0.7f}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const EquityQuery weighted =
        weightedQuery({"", {"TT+,AKs", "KQs,QJs,JTs"}, {row.pattern}, "Ts9s2d"});
    EquityQuery plain = query({"TT+,AKs", "KQs,QJs,JTs"}, "Ts9s2d");
    std::vector<Combo> kept;
    for (std::size_t i = 0; i < weighted.players[0].combos.size(); ++i)
      if (weighted.players[0].weights[i] != 0) kept.push_back(weighted.players[0].combos[i]);
    plain.players[0].combos = kept;
    EquityOptions sampling;
    sampling.sampleAlways = true;
    sampling.seed = 5;
    sampling.maxSamples = 20'000;
    for (const EquityOptions& options : {EquityOptions{}, sampling}) {
      const EquityAnswer a = answer(weighted, options), b = answer(plain, options);
      EXPECT_EQ(a.trials, b.trials);
      for (std::size_t p = 0; p < 2; ++p) EXPECT_EQ(a.players[p].equity, b.players[p].equity);
    }
  }
}

TEST(ShowdownEquity, RefusesWeightsItCannotUse) {
  struct Row {
    const char* name;
    const char* second;
    std::vector<float> weights;
    const char* error;
  };
  const Row rows[] = {
      {"one weight too few", "AA", {1, 1, 1, 1, 1}, "not one weight for each combination"},
      {"a weight below 0", "AA", {1, 1, -1, 1, 1, 1}, "a weight below 0 or not a number"},
      {"a weight not a number",
       "AA",
       {1, 1, 1, std::numeric_limits<float>::quiet_NaN(), 1, 1},
       "a weight below 0 or not a number"},
      {"every live combination of weight 0",
       "AA",
       {0, 0, 0, 0, 0, 0},
       "a range is empty once the known cards are left out"},
      {"weights for a random hand", "random", {1}, "a random hand has no weights"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EquityQuery q = query({"KhKd", row.second});
    q.players[1].weights = row.weights;
    const EquityOutcome outcome = computeShowdownEquity(q);
    EXPECT_FALSE(outcome.answer);
    EXPECT_EQ(outcome.error, row.error);
    EXPECT_EQ(outcome.player, 1);
  }
}

// The entry point for decisions draws the same weighted deals: exact on the river against one
// range, and sampled within the error it reports of the engine's exact figure otherwise.
TEST(ShowdownEquity, TheDecisionEntryPointAgreesWithTheEngineOnWeightedRanges) {
  const WeightedCase cases[] = {
      {"the river against one range",
       {"AhQd", "22+,A2s+,KTo+"},
       {{}, {1, 0.3f, 0, 2}},
       "Ac9h5d2s7c"},
      {"the flop against two ranges",
       {"8h8d", "22+,A2s+,KTo+", "55+,A9o+,KQs"},
       {{}, {1, 0.3f, 0, 2}, {0.5f, 1}},
       "Kc8s4d"},
  };
  for (const WeightedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const EquityQuery q = weightedQuery(c);
    SampleRandom random(3);
    const PlayerEquity decided = decisionEquity(q, random, 40'000);
    const double exact = answer(q).players[0].equity;
    EXPECT_NEAR(decided.equity, exact,
                decided.standardError == 0 ? 1e-12 : 4 * decided.standardError);
  }
}

// Runs too large for the brute force, the first player's weights as they were counted one deal
// at a time: counting each class of deals alike but for the names of suits once changes none.
struct PinnedCount {
  const char* name;
  std::vector<std::string> players;
  const char* board;
  std::uint64_t trials, firstWins, firstTies;
};
const PinnedCount kPinned[] = {
    {"range against range pre-flop",
     {"QQ+,AKs", "22+,A2s+,KTo+"},
     "",
     5229376416,
     3748169724,
     83484360},
    {"three ranges pre-flop", {"AA,KK", "QQ,JJ", "AKs,AQs"}, "", 838901448, 522476340, 6204732},
    {"range against a random hand on a flop of three suits alike",
     {"JJ+,AKs", "random"},
     "9c9d9h",
     29965320,
     25780839,
     795528},
};

TEST(ShowdownEquity, ExactCountsOfManyDealsAsCountedOneByOne) {
  EquityOptions options;
  options.exactBudget = std::numeric_limits<std::uint64_t>::max();
  for (const PinnedCount& c : kPinned) {
    const EquityAnswer a = answer(query(c.players, c.board), options);
    const auto trials = static_cast<double>(a.trials);
    EXPECT_TRUE(a.exact) << c.name;
    EXPECT_EQ(a.trials, c.trials) << c.name;
    EXPECT_EQ(std::llround(a.players[0].win * trials), c.firstWins) << c.name;
    EXPECT_EQ(std::llround(a.players[0].tie * trials), c.firstTies) << c.name;
  }
}

struct SampledCase {
  const char* name;
  std::vector<std::string> players;
  const char* board;
};
const SampledCase kSampled[] = {
    {"pre-flop hand against hand", {"AhKh", "QsQc"}, ""},
    {"pre-flop overlapping ranges, blocked combinations", {"AA,AKs", "AK,KK"}, ""},
    {"flop, three ranges", {"QQ+", "AKs,AQs", "Th9h"}, "Ts6h2h"},
    {"turn, hand against random", {"7c7d", "random"}, "Ac8d7h2s"},
    {"river, three random hands", {"KcJc", "random", "random"}, "Tc9d4h2s8c"},
};

TEST(ShowdownEquity, SampledFiguresLieWithinThreeStandardErrorsOfExactOnes) {
  for (const SampledCase& c : kSampled) {
    SCOPED_TRACE(c.name);
    const EquityQuery q = query(c.players, c.board);
    EquityOptions exactOptions;
    exactOptions.exactBudget = 1ull << 40;
    const EquityAnswer exact = answer(q, exactOptions);
    ASSERT_TRUE(exact.exact);
    EquityOptions sampled;
    sampled.sampleAlways = true;
    sampled.seed = 11;
    sampled.targetError = 0.003;
    const EquityAnswer a = answer(q, sampled);
    ASSERT_FALSE(a.exact);
    for (std::size_t p = 0; p < c.players.size(); ++p) {
      SCOPED_TRACE(c.players[p]);
      EXPECT_GT(a.players[p].standardError, 0);
      EXPECT_LE(a.players[p].standardError, sampled.targetError);
      EXPECT_NEAR(a.players[p].equity, exact.players[p].equity, 3 * a.players[p].standardError);
    }
  }
}

TEST(ShowdownEquity, ASeedGivesTheSameAnswerWithAnyThreadCount) {
  const EquityQuery q = query({"JJ+,AQs+", "random", "random"}, "");
  // To an error, counted in order; and a number of samples with no error to reach (the last
  // chunk short), counted by each thread on its own.
  EquityOptions toError;
  toError.seed = 5;
  EquityOptions toCount = toError;
  toCount.targetError = 0;
  toCount.maxSamples = 300'001;
  for (EquityOptions options : {toError, toCount}) {
    SCOPED_TRACE(options.maxSamples);
    options.threads = 1;
    const EquityAnswer one = answer(q, options);
    for (int threads : {2, 7, 15}) {
      options.threads = threads;
      const EquityAnswer many = answer(q, options);
      EXPECT_EQ(many.trials, one.trials) << threads;
      for (std::size_t p = 0; p < 3; ++p)
        EXPECT_EQ(many.players[p].win, one.players[p].win) << threads;
      for (std::size_t p = 0; p < 3; ++p)
        EXPECT_EQ(many.players[p].equity, one.players[p].equity) << threads;
    }
    options.seed = 6;
    EXPECT_NE(answer(q, options).players[0].equity, one.players[0].equity);
  }
}

TEST(ShowdownEquity, ASeedGivesTheSameAnswerWhenCallsOverlap) {
  const EquityQuery q = query({"AhKh", "random"}, "");
  EquityOptions options;
  options.seed = 8;
  options.threads = 1;
  const EquityAnswer one = answer(q, options);
  options.threads = 4;
  // Calls at the same time share the threads or start their own; either way the same answer.
  std::array<EquityAnswer, 3> overlapping;
  {
    std::vector<std::jthread> callers;
    for (EquityAnswer& a : overlapping) callers.emplace_back([&] { a = answer(q, options); });
  }
  for (const EquityAnswer& a : overlapping) {
    EXPECT_EQ(a.trials, one.trials);
    EXPECT_EQ(a.players[0].equity, one.players[0].equity);
  }
  // And again one after another, on threads kept from the calls before.
  for (int threads : {2, 6}) {
    options.threads = threads;
    const EquityAnswer again = answer(q, options);
    EXPECT_EQ(again.trials, one.trials) << threads;
    EXPECT_EQ(again.players[0].equity, one.players[0].equity) << threads;
  }
}

TEST(ShowdownEquity, AHandThatNeverWinsStillHasAStandardError) {
  // Two deuces on this river lose to almost every hand: the samples may hold no win at all.
  const EquityQuery q = query(
      {"2c2d", "random", "random", "random", "random", "random", "random", "random"}, "AhKdQsJc9h");
  EquityOptions options;
  options.seed = 1;
  options.maxSamples = 4096;
  const EquityAnswer a = answer(q, options);
  EXPECT_FALSE(a.exact);
  EXPECT_GT(a.players[0].standardError, 1.0 / 4096);
  EXPECT_GE(a.standardError, a.players[0].standardError);
  EXPECT_EQ(a.trials, 4096u);
}

TEST(ShowdownEquity, TheSampleLimitIsKeptExactly) {
  EquityOptions options;
  options.seed = 2;
  options.maxSamples = 5000;
  options.targetError = 1e-9;
  EXPECT_EQ(answer(query({"AhKh", "random", "random"}), options).trials, 5000u);
}

// Limits at the ends of their types: a sample limit that a rounding up would wrap, and a target
// error whose bound on the samples no whole number holds. Both sample as any other.
TEST(ShowdownEquity, LimitsAtTheEndsOfTheirTypesStillSample) {
  struct Row {
    const char* name;
    std::uint64_t maxSamples;
    double targetError;
    std::uint64_t trials;  // 0: stops at the target error
  };
  constexpr Row kRows[] = {
      {"the largest sample limit", std::numeric_limits<std::uint64_t>::max(), 0.01, 0},
      {"a limit just below a whole chunk", std::numeric_limits<std::uint64_t>::max() - 1023, 0.01,
       0},
      {"a target far below any error reached", 200'000, 1e-13, 200'000},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    EquityOptions options;
    options.seed = 4;
    options.threads = 4;
    options.maxSamples = row.maxSamples;
    options.targetError = row.targetError;
    const EquityAnswer a = answer(query({"AhKh", "random"}), options);
    EXPECT_FALSE(a.exact);
    if (row.trials > 0) {
      EXPECT_EQ(a.trials, row.trials);
      EXPECT_EQ(a.threads, 4) << "the samples are shared out as for any target";
    } else {
      EXPECT_GT(a.trials, 0u);
      EXPECT_LE(a.standardError, row.targetError);
    }
  }
}

struct Refused {
  const char* name;
  std::vector<std::string> players;
  const char* board;
  const char* dead;
  const char* error;
  int player;
};
const Refused kRefused[] = {
    {"one player", {"AhKh"}, "", "", "fewer than 2 players", -1},
    {"nine players",
     {"random", "random", "random", "random", "random", "random", "random", "random", "random"},
     "",
     "",
     "more than 8 players",
     -1},
    {"a board of two",
     {"AhKh", "random"},
     "2c3c",
     "",
     "the board has 0, 3, 4 or 5 cards, not 2",
     -1},
    {"a hand card on the board",
     {"AhKh", "random"},
     "Ah7c2d",
     "",
     "the card Ah is given twice",
     -1},
    {"two hands sharing a card", {"AhKh", "KhQd"}, "", "", "the card Kh is given twice", -1},
    {"a dead card in a hand", {"AhKh", "QdQc"}, "", "Qc", "the card Qc is given twice", -1},
    {"a range blocked by a hand and the board",
     {"AhAs", "AA"},
     "Ad2c3c",
     "",
     "a range is empty once the known cards are left out",
     1},
    {"ranges that cannot all be dealt",
     {"AA", "AA", "AA"},
     "",
     "",
     "no deal of the ranges uses every card once",
     -1},
};

TEST(ShowdownEquity, RefusesQueriesWithoutAnAnswer) {
  for (const Refused& r : kRefused) {
    SCOPED_TRACE(r.name);
    const EquityOutcome outcome = computeShowdownEquity(query(r.players, r.board, r.dead));
    EXPECT_FALSE(outcome.answer);
    EXPECT_EQ(outcome.error, r.error);
    EXPECT_EQ(outcome.player, r.player);
  }
}

}  // namespace
}  // namespace holdem::odds
