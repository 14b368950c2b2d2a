#pragma once
// What the exact and the sampled methods of the equity engine share: the query with the ranges
// cut by the known cards, and the integer tally of outcomes (integers, so that merging the
// threads' tallies in any order gives the same figures).
#include <algorithm>
#include <array>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "odds/hand_rank.h"
#include "odds/showdown_equity.h"

namespace holdem::odds::detail {

using CardMask = std::uint64_t;
constexpr CardMask bit(CardIndex c) { return CardMask{1} << c; }
constexpr CardMask maskOf(const Combo& c) { return bit(c[0]) | bit(c[1]); }

// A pot share in units of 1/840, so that a split among any 1 to 8 players is a whole number.
constexpr std::uint64_t kShareUnit = 840;

struct PreparedQuery {
  int players = 0;
  std::vector<std::vector<Combo>> combos;  // per player, cut by the known cards
  std::vector<bool> random;
  std::vector<bool> fixed;  // one combination only
  // Per player, a weight for each of its combinations, or none when they are all alike.
  std::vector<std::vector<double>> weights;
  CardMask known = 0;  // the board, the dead cards and the fixed hands
  std::vector<CardIndex> board;

  bool weighted() const {
    return std::any_of(weights.begin(), weights.end(), [](const auto& w) { return !w.empty(); });
  }
};

// The weight of each set of winners (a bit per player), so that an outcome costs one add; the
// chances are worked out from it at the end.
struct alignas(64) Tally {
  std::array<std::uint64_t, 1 << kMaxPlayers> byWinners{};
  std::uint64_t total = 0;

  void add(const HandRank* ranks, int players, std::uint64_t weight) {
    HandRank best = ranks[0];
    for (int i = 1; i < players; ++i) best = std::max(best, ranks[i]);
    unsigned winners = 0;
    for (int i = 0; i < players; ++i) winners |= static_cast<unsigned>(ranks[i] == best) << i;
    byWinners[winners] += weight;
    total += weight;
  }

  void merge(const Tally& other) {
    for (std::size_t m = 0; m < byWinners.size(); ++m) byWinners[m] += other.byWinners[m];
    total += other.total;
  }
};

// The exact tally of weighted ranges: a deal's outcomes count by the product of its
// combinations' weights, which no integer holds.
struct alignas(64) WeightedTally {
  std::array<double, 1 << kMaxPlayers> byWinners{};
  double total = 0;
  std::uint64_t deals = 0;  // the deals counted, each once whatever its weight

  void merge(const WeightedTally& other) {
    for (std::size_t m = 0; m < byWinners.size(); ++m) byWinners[m] += other.byWinners[m];
    total += other.total;
    deals += other.deals;
  }
};

// One player's figures from a tally: weights of a whole pot alone, of a share, the sum of its
// shares (in kShareUnit) and of their squares.
struct PlayerSums {
  std::uint64_t win = 0, tie = 0, share = 0, shareSquares = 0;
};
PlayerSums playerSums(const Tally& t, int player);

int threadCount(int asked);

// Returns false when stopped. A weighted query's outcomes go to `weighted`, any other's to
// `tally`.
bool enumerateExactly(const PreparedQuery& q, int threads, Tally& tally, WeightedTally& weighted,
                      std::stop_token stop, int& usedThreads);
// The number of board classes an exact run would visit, or more than `budget` (counting stops
// there).
std::uint64_t exactCost(const PreparedQuery& q, std::uint64_t budget);

// Whether the query is one fixed hand against one or two random hands on a board of three cards
// or more, which enumerateCountedHands answers by counting the random hands, not dealing them;
// its cost is the number of two-card hands it ranks. With `fixedOnly`, the tally is exact for the
// fixed hand alone: against two, what the random players share when it loses is not told apart.
bool countsRandomHands(const PreparedQuery& q);
std::uint64_t countedHandsCost(const PreparedQuery& q);
bool enumerateCountedHands(const PreparedQuery& q, int threads, bool fixedOnly, Tally& tally,
                           std::stop_token stop, int& usedThreads);
// The player the counting treats as the fixed hand.
int countedFixedPlayer(const PreparedQuery& q);

// Samples until the options say stop, on up to `threads` threads (usedThreads: how many it
// took); calls progress after each chunk counted. False when stopped.
bool sampleEquity(const PreparedQuery& q, const EquityOptions& options, int threads,
                  std::uint64_t seed, Tally& tally, std::stop_token stop,
                  const std::function<void(const Tally&)>& progress, int& usedThreads);

// The honest standard error of one player's equity or win chance (options.errorOf): the sample
// variance with two pseudo-samples of a whole pot and two of nothing added (the Agresti-Coull
// adjustment), so that a run in which a player always lost still reports the error it may have.
double playerError(const Tally& t, int player, ErrorOf of);

}  // namespace holdem::odds::detail
