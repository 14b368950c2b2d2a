// Exact equity: every deal of the players' ranges that uses no card twice, and for each every
// completion of the board, visited by rank classes. A class is the multiset of ranks the missing
// board cards have; its boards differ only in suits, and suits matter only for a flush. So each
// class is evaluated once without flushes, and once more for each set of its cards that could
// give some player a flush in one suit, weighted by how many boards have it; the rest of the
// class's boards are weighted into the flush-free result. Deals that differ only by a renaming of
// suits that leaves the board, the dead cards, each fixed hand and each range as they are have the
// same outcomes: only the first of each such class is enumerated, weighted by the class's size.
#include <atomic>
#include <bit>
#include <thread>

#include "odds/equity_work.h"

namespace holdem::odds::detail {
namespace {

constexpr int kBoardSize = 5;
constexpr int kFlushSize = 5;
constexpr std::uint64_t kClassesPerThread = 20'000;

// C(n, k) for n <= 4.
constexpr std::array<std::array<std::uint32_t, 5>, 5> kChoose = {{
    {1, 0, 0, 0, 0},
    {1, 1, 0, 0, 0},
    {1, 2, 1, 0, 0},
    {1, 3, 3, 1, 0},
    {1, 4, 6, 4, 1},
}};

// Bits set in a 13-bit mask, from a table: the portable build has no popcount instruction.
constexpr std::array<std::uint8_t, 1 << kRanks> kBitCount = [] {
  std::array<std::uint8_t, 1 << kRanks> counts{};
  for (unsigned m = 1; m < counts.size(); ++m)
    counts[m] = static_cast<std::uint8_t>(counts[m >> 1] + (m & 1u));
  return counts;
}();

// The missing board cards' ranks: up to five distinct ranks, each with a count.
struct RankClass {
  std::array<std::uint8_t, kBoardSize> rank{};
  std::array<std::uint8_t, kBoardSize> count{};
  int distinct = 0;
  std::uint32_t key = 0;  // the rank key the cards add
};

void collectClasses(int cardsLeft, int rank, RankClass current, std::vector<RankClass>& out) {
  if (cardsLeft == 0) {
    out.push_back(current);
    return;
  }
  if (rank < 0) return;
  collectClasses(cardsLeft, rank - 1, current, out);
  RankClass with = current;
  with.rank[with.distinct] = static_cast<std::uint8_t>(rank);
  ++with.distinct;
  for (int n = 1; n <= std::min(cardsLeft, kSuits); ++n) {
    with.count[with.distinct - 1] = static_cast<std::uint8_t>(n);
    with.key = current.key + generated::kRankNumbers[rank] * static_cast<std::uint32_t>(n);
    collectClasses(cardsLeft - n, rank - 1, with, out);
  }
}

// How many classes classesOf(missing) lists: the ways to give each of the 13 ranks 0 to 4 of the
// missing cards. Counted at compile time, so that judging the cost of an exact run is cheap.
constexpr std::array<std::uint64_t, kBoardSize + 1> kClassCounts = [] {
  std::array<std::uint64_t, kBoardSize + 1> ways{1};  // ways[m]: over the ranks so far
  for (int rank = 0; rank < kRanks; ++rank)
    for (int m = kBoardSize; m > 0; --m)
      for (int n = 1; n <= std::min(m, kSuits); ++n) ways[m] += ways[m - n];
  return ways;
}();
// Multisets of m of 13 ranks, C(12 + m, m), less the five of a kind that four suits cannot give.
static_assert(kClassCounts[3] == 455 && kClassCounts[4] == 1820 && kClassCounts[5] == 6188 - 13);

const std::vector<RankClass>& classesOf(int missing) {
  static const std::array<std::vector<RankClass>, kBoardSize + 1> all = [] {
    std::array<std::vector<RankClass>, kBoardSize + 1> lists;
    for (int m = 0; m <= kBoardSize; ++m) collectClasses(m, kRanks - 1, {}, lists[m]);
    return lists;
  }();
  return all[missing];
}

HandRank rankOfKey(std::uint32_t key) {
  return generated::kNonFlushRanks[key + generated::kRowOffsets[key >> generated::kRowShift]];
}

using Holes = std::array<Combo, kMaxPlayers>;  // a deal: each player's hole cards

// One deal of hole cards: what the classes need of it.
struct Deal {
  int players = 0;
  std::array<std::uint32_t, kMaxPlayers> key{};                       // hole and known board
  std::array<std::array<unsigned, kSuits>, kMaxPlayers> suitRanks{};  // the same, per suit
  std::array<int, kSuits> boardSuitCount{};
  std::array<int, kSuits> mostHeld{};   // the most hole cards of the suit any player holds
  std::array<int, kRanks> available{};  // cards of each rank still in the deck
  std::array<unsigned, kSuits> availableInSuit{};  // ranks still in the deck, per suit
};

Deal dealOf(const PreparedQuery& q, const Holes& holes) {
  Deal d;
  d.players = q.players;
  CardMask used = q.known;
  for (int p = 0; p < q.players; ++p) used |= maskOf(holes[p]);
  for (CardIndex c = 0; c < kCards; ++c)
    if (!(used & bit(c))) {
      ++d.available[rankOf(c)];
      d.availableInSuit[suitOf(c)] |= 1u << rankOf(c);
    }
  for (CardIndex c : q.board) ++d.boardSuitCount[suitOf(c)];
  for (int p = 0; p < q.players; ++p) {
    std::array<int, kSuits> held{};
    for (CardIndex c : holes[p]) ++held[suitOf(c)];
    for (int s = 0; s < kSuits; ++s) d.mostHeld[s] = std::max(d.mostHeld[s], held[s]);
    for (CardIndex c : holes[p]) {
      d.key[p] += generated::kRankNumbers[rankOf(c)];
      d.suitRanks[p][suitOf(c)] |= 1u << rankOf(c);
    }
    for (CardIndex c : q.board) {
      d.key[p] += generated::kRankNumbers[rankOf(c)];
      d.suitRanks[p][suitOf(c)] |= 1u << rankOf(c);
    }
  }
  return d;
}

// Where a weighted deal's outcomes go: each board's count scaled by the deal's weight.
struct ScaledTally {
  WeightedTally& tally;
  double scale = 1;

  void add(const HandRank* ranks, int players, std::uint64_t boards) {
    HandRank best = ranks[0];
    for (int i = 1; i < players; ++i) best = std::max(best, ranks[i]);
    unsigned winners = 0;
    for (int i = 0; i < players; ++i) winners |= static_cast<unsigned>(ranks[i] == best) << i;
    const double w = scale * static_cast<double>(boards);
    tally.byWinners[winners] += w;
    tally.total += w;
    tally.deals += boards;
  }
};

// Sink: a Tally, or a ScaledTally for a weighted deal.
template <typename Sink>
void tallyClass(const Deal& d, const RankClass& rc, std::uint64_t weight, Sink& tally) {
  std::uint64_t ways = weight;
  for (int j = 0; j < rc.distinct; ++j) ways *= kChoose[d.available[rc.rank[j]]][rc.count[j]];
  if (ways == 0) return;
  std::array<HandRank, kMaxPlayers> plain{}, ranks{};
  for (int p = 0; p < d.players; ++p) plain[p] = rankOfKey(d.key[p] + rc.key);

  std::uint64_t flushWays = 0;
  for (int s = 0; s < kSuits; ++s) {
    // The suit's cards among the class's that some player needs for a flush.
    const int need = kFlushSize - d.boardSuitCount[s] - d.mostHeld[s];
    unsigned candidates = 0;
    for (int j = 0; j < rc.distinct; ++j)
      if (d.availableInSuit[s] >> rc.rank[j] & 1u) candidates |= 1u << j;
    if (kBitCount[candidates] < need) continue;
    // Every subset of the candidates (the class's ranks dealt in this suit) with enough cards.
    for (unsigned subset = candidates;; subset = (subset - 1) & candidates) {
      if (kBitCount[subset] >= need) {
        std::uint64_t w = weight;
        unsigned suitMask = 0;
        for (int j = 0; j < rc.distinct; ++j) {
          const int rank = rc.rank[j];
          const int inSuit = static_cast<int>(d.availableInSuit[s] >> rank & 1u);
          if (subset >> j & 1u) {
            w *= kChoose[d.available[rank] - 1][rc.count[j] - 1];
            suitMask |= 1u << rank;
          } else {
            w *= kChoose[d.available[rank] - inSuit][rc.count[j]];
          }
        }
        if (w != 0) {
          for (int p = 0; p < d.players; ++p) {
            const unsigned held = d.suitRanks[p][s] | suitMask;
            ranks[p] = kBitCount[held] >= kFlushSize ? RankTables::flushRank(held) : plain[p];
          }
          tally.add(ranks.data(), d.players, w);
          flushWays += w;
        }
      }
      if (subset == 0) break;
    }
  }
  if (ways > flushWays) tally.add(plain.data(), d.players, ways - flushWays);
}

// Calls visit(holes, weight) for every deal of the players' combinations that uses no card twice,
// with the product of its combinations' weights (1 when none has one); stops early when visit
// returns false.
template <typename Visit>
bool forEachDeal(const PreparedQuery& q, Visit&& visit) {
  Holes holes{};
  const auto deeper = [&](auto&& self, int player, CardMask used, double weight) -> bool {
    if (player == q.players) return visit(holes, weight);
    if (q.fixed[player]) {
      holes[player] = q.combos[player][0];
      return self(self, player + 1, used, weight);
    }
    const auto& weights = q.weights[player];
    for (std::size_t i = 0; i < q.combos[player].size(); ++i) {
      const Combo& c = q.combos[player][i];
      if (used & maskOf(c)) continue;
      holes[player] = c;
      const double w = weights.empty() ? weight : weight * weights[i];
      if (!self(self, player + 1, used | maskOf(c), w)) return false;
    }
    return true;
  };
  return deeper(deeper, 0, q.known, 1.0);
}

int missingCards(const PreparedQuery& q) { return kBoardSize - static_cast<int>(q.board.size()); }

// A renaming of the suits: suit s becomes to[s].
using SuitMap = std::array<int, kSuits>;

CardIndex renamed(CardIndex c, const SuitMap& to) { return cardIndex(to[suitOf(c)], rankOf(c)); }

Combo renamed(const Combo& c, const SuitMap& to) {
  const CardIndex a = renamed(c[0], to), b = renamed(c[1], to);
  return {std::max(a, b), std::min(a, b)};
}

CardMask renamed(CardMask cards, const SuitMap& to) {
  CardMask out = 0;
  for (; cards != 0; cards &= cards - 1) out |= bit(renamed(std::countr_zero(cards), to));
  return out;
}

// The renamings of suits that leave the query as it is, the identity first: the board and the
// known cards go to themselves, each fixed hand to itself and each range onto itself, each
// combination onto one of the same weight (a random player's cards are every two unknown ones,
// so they follow from the known cards).
std::vector<SuitMap> symmetriesOf(const PreparedQuery& q) {
  CardMask board = 0;
  for (CardIndex c : q.board) board |= bit(c);
  // A combination's weight in each range, 0 for one not in it.
  std::vector<std::vector<double>> inRange(static_cast<std::size_t>(q.players));
  for (int p = 0; p < q.players; ++p) {
    if (q.random[p] || q.fixed[p]) continue;
    inRange[p].assign(kCards * kCards, 0);
    for (std::size_t i = 0; i < q.combos[p].size(); ++i) {
      const Combo& c = q.combos[p][i];
      inRange[p][c[0] * kCards + c[1]] = q.weights[p].empty() ? 1 : q.weights[p][i];
    }
  }
  std::vector<SuitMap> maps;
  SuitMap to{0, 1, 2, 3};
  do {
    bool keeps = renamed(board, to) == board && renamed(q.known, to) == q.known;
    for (int p = 0; p < q.players && keeps; ++p) {
      if (q.fixed[p]) {
        keeps = renamed(q.combos[p][0], to) == q.combos[p][0];
      } else if (!q.random[p]) {
        for (const Combo& c : q.combos[p]) {
          const Combo r = renamed(c, to);
          if (inRange[p][r[0] * kCards + r[1]] != inRange[p][c[0] * kCards + c[1]]) {
            keeps = false;
            break;
          }
        }
      }
    }
    if (keeps) maps.push_back(to);
  } while (std::next_permutation(to.begin(), to.end()));
  return maps;
}

// A deal chosen to stand for its class of renamed deals, and the class's size.
struct WeightedDeal {
  Holes holes;
  std::uint64_t weight = 1;
  double rangeWeight = 1;  // the product of its combinations' weights
};

// The deal's weight when no renaming gives an earlier deal (comparing the players' hands in
// order), so that it stands for its class; 0 otherwise. The class has as many deals as there
// are renamings over the renamings that give the deal itself.
std::uint64_t classWeight(const PreparedQuery& q, const Holes& holes,
                          const std::vector<SuitMap>& maps) {
  std::uint64_t same = 1;
  for (std::size_t m = 1; m < maps.size(); ++m) {
    int order = 0;
    for (int p = 0; p < q.players && order == 0; ++p) {
      const Combo r = renamed(holes[p], maps[m]);
      order = r < holes[p] ? -1 : holes[p] < r ? 1 : 0;
    }
    if (order < 0) return 0;
    same += order == 0 ? 1 : 0;
  }
  return maps.size() / same;
}

}  // namespace

std::uint64_t exactCost(const PreparedQuery& q, std::uint64_t budget) {
  const std::uint64_t perDeal = kClassCounts[missingCards(q)];
  // Fixed and random hands only: the deals are C(n, 2) C(n - 2, 2) ... for the random players
  // from the n unknown cards, counted without visiting a million of them.
  bool onlyRandom = true;
  for (int p = 0; p < q.players; ++p) onlyRandom = onlyRandom && (q.fixed[p] || q.random[p]);
  if (onlyRandom) {
    std::uint64_t cost = perDeal;
    std::uint64_t n = kCards - static_cast<std::uint64_t>(std::popcount(q.known));
    for (int p = 0; p < q.players && cost <= budget; ++p) {
      if (!q.random[p]) continue;
      cost *= n * (n - 1) / 2;
      n -= 2;
    }
    return cost;
  }
  std::uint64_t cost = 0;
  forEachDeal(q, [&](const auto&, double) { return (cost += perDeal) <= budget; });
  return cost;
}

bool enumerateExactly(const PreparedQuery& q, int threads, Tally& tally, WeightedTally& weighted,
                      std::stop_token stop, int& usedThreads) {
  const std::vector<SuitMap> maps = symmetriesOf(q);
  std::vector<WeightedDeal> deals;
  forEachDeal(q, [&](const Holes& holes, double rangeWeight) {
    if (const std::uint64_t weight = classWeight(q, holes, maps); weight != 0 && rangeWeight > 0)
      deals.push_back({holes, weight, rangeWeight});
    return true;
  });
  const auto& classes = classesOf(missingCards(q));
  // Work units: a deal and a slice of its classes, enough units for every thread to share.
  const std::size_t slices =
      std::max<std::size_t>(1, (static_cast<std::size_t>(threads) * 8 + deals.size() - 1) /
                                   std::max<std::size_t>(deals.size(), 1));
  const std::size_t sliceSize = (classes.size() + slices - 1) / slices;
  const std::size_t units = deals.size() * slices;
  // Starting a thread costs about as much as a few hundred classes: small runs take fewer.
  threads = static_cast<int>(std::clamp<std::uint64_t>(
      deals.size() * classes.size() / kClassesPerThread, 1, static_cast<std::uint64_t>(threads)));
  usedThreads = threads;
  // Units are taken a block at a time, about 16 blocks per thread, so that many short units cost
  // few atomic steps.
  const std::size_t block =
      std::max<std::size_t>(1, units / (static_cast<std::size_t>(threads) * 16));
  std::atomic<std::size_t> next{0};
  const bool byWeight = q.weighted();
  std::vector<Tally> tallies(static_cast<std::size_t>(byWeight ? 0 : threads));
  std::vector<WeightedTally> weightedTallies(static_cast<std::size_t>(byWeight ? threads : 0));
  const auto work = [&](int t) {
    for (std::size_t first; (first = next.fetch_add(block)) < units && !stop.stop_requested();) {
      for (std::size_t unit = first; unit < std::min(units, first + block); ++unit) {
        const WeightedDeal& deal = deals[unit / slices];
        const Deal d = dealOf(q, deal.holes);
        const std::size_t from = (unit % slices) * sliceSize;
        const std::size_t to = std::min(classes.size(), from + sliceSize);
        if (byWeight) {
          ScaledTally scaled{weightedTallies[t], deal.rangeWeight};
          for (std::size_t c = from; c < to; ++c) tallyClass(d, classes[c], deal.weight, scaled);
        } else {
          for (std::size_t c = from; c < to; ++c)
            tallyClass(d, classes[c], deal.weight, tallies[t]);
        }
      }
    }
  };
  {
    std::vector<std::jthread> pool;
    for (int t = 1; t < std::min<int>(threads, static_cast<int>(units)); ++t)
      pool.emplace_back(work, t);
    work(0);
  }
  for (const Tally& t : tallies) tally.merge(t);
  for (const WeightedTally& t : weightedTallies) weighted.merge(t);
  return !stop.stop_requested();
}

}  // namespace holdem::odds::detail
