// Exact equity of one hand against one or two random hands: every completion of the board is
// visited and each two cards left ranked once; the random players' deals are then counted from
// those ranks, not dealt. Against two, a pair of disjoint hands from a set in which card c
// appears in d(c) of them is counted by inclusion and exclusion (two distinct hands share at
// most one card), and the outcomes the two random players share by symmetry are split evenly.
#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "odds/equity_work.h"

namespace holdem::odds::detail {
namespace {

constexpr int kBoardSize = 5;
constexpr std::uint64_t kRanksPerThread = 200'000;  // a thread's start costs about as much
constexpr std::size_t kRankSlots = 10'000;          // every rank is below this

// Ordered pairs of disjoint hands from a set of `hands` hands, card c in perCard[c] of them.
std::uint64_t disjointOrderedPairs(std::uint64_t hands, std::span<const std::uint64_t> perCard) {
  std::uint64_t sharing = hands;
  for (std::uint64_t d : perCard)
    if (d > 1) sharing += d * (d - 1);
  return hands * hands - sharing;
}

// Counts per rank, emptied in no time: a slot holds a stamp in its high half and the count in
// its low half, and a count is only valid while its stamp is current.
class RankCounts {
public:
  // Made only where counted: the slots cost a query that needs none more than its counting.
  void make() { slots_.assign(kRankSlots, 0); }
  void clear() {
    if (++now_ == 0) {  // the stamps went round: start them again
      std::fill(slots_.begin(), slots_.end(), 0);
      now_ = 1;
    }
  }
  // The count of `rank` before this call, then one more.
  std::uint32_t bump(HandRank rank) {
    std::uint32_t& slot = slots_[rank];
    const std::uint32_t stamp = std::uint32_t{now_} << 16;
    const std::uint32_t before = (slot & 0xFFFF0000u) == stamp ? slot : stamp;
    slot = before + 1;
    return before & 0xFFFFu;
  }

private:
  std::vector<std::uint32_t> slots_;
  std::uint16_t now_ = 1;
};

struct Roles {
  int fixed = -1;
  std::array<int, 2> random{-1, -1};
  int randoms = 0;
};

Roles rolesOf(const PreparedQuery& q) {
  Roles r;
  for (int p = 0; p < q.players; ++p) {
    if (q.fixed[p] && r.fixed < 0)
      r.fixed = p;
    else if (q.random[p] && r.randoms < 2)
      r.random[r.randoms++] = p;
    else
      return {};
  }
  return r;
}

unsigned bitOf(int player) { return 1u << player; }

// One thread's work on complete boards: the ranks of every two cards left and the counting.
class BoardCounter {
public:
  BoardCounter(const PreparedQuery& q, const Roles& roles, bool fixedOnly)
      : roles_(roles), fixedOnly_(fixedOnly) {
    if (!fixedOnly_) counts_.make();
    const Combo& hole = q.combos[roles.fixed][0];
    hole_ = Hand{} + hole[0] + hole[1];
  }

  void count(Hand board, std::span<const CardIndex> rest, Tally& tally) {
    const HandRank user = RankTables::rank(board + hole_);
    const auto m = static_cast<std::uint32_t>(rest.size());
    for (std::uint32_t i = 0; i + 1 < m; ++i) {
      const Hand withFirst = board + rest[i];
      for (std::uint32_t j = i + 1; j < m; ++j)
        ranks_[i][j] = ranks_[j][i] = RankTables::rank(withFirst + rest[j]);
    }
    if (roles_.randoms == 1)
      countOne(user, m, tally);
    else
      countTwo(user, m, tally);
  }

private:
  void countOne(HandRank user, std::uint32_t m, Tally& tally) {
    std::uint64_t below = 0, equal = 0, above = 0;
    for (std::uint32_t i = 0; i + 1 < m; ++i)
      for (std::uint32_t j = i + 1; j < m; ++j) {
        below += ranks_[i][j] < user;
        equal += ranks_[i][j] == user;
        above += ranks_[i][j] > user;
      }
    const unsigned f = bitOf(roles_.fixed), r = bitOf(roles_.random[0]);
    tally.byWinners[f] += below;
    tally.byWinners[f | r] += equal;
    tally.byWinners[r] += above;
    tally.total += below + equal + above;
  }

  void countTwo(HandRank user, std::uint32_t m, Tally& tally) {
    std::array<std::uint64_t, kCards> belowPerCard{}, equalPerCard{};
    std::uint64_t below = 0, equal = 0;
    // Ordered pairs of distinct hands of one rank above the user's, and those sharing a card.
    std::uint64_t sameRank = 0, sameRankSharing = 0;
    counts_.clear();
    for (std::uint32_t i = 0; i + 1 < m; ++i)
      for (std::uint32_t j = i + 1; j < m; ++j) {
        const HandRank r = ranks_[i][j];
        if (r < user) {
          ++below;
          ++belowPerCard[i];
          ++belowPerCard[j];
        } else if (r == user) {
          ++equal;
          ++equalPerCard[i];
          ++equalPerCard[j];
        } else if (!fixedOnly_) {
          sameRank += 2 * counts_.bump(r);
        }
      }
    // Pairs sharing a card are among the pairs of one rank: none of those, nothing to take off.
    for (std::uint32_t i = 0; i < m && sameRank > 0; ++i) {
      counts_.clear();
      for (std::uint32_t j = 0; j < m; ++j)
        if (j != i && ranks_[i][j] > user) sameRankSharing += 2 * counts_.bump(ranks_[i][j]);
    }
    std::array<std::uint64_t, kCards> notAbovePerCard{};
    for (std::uint32_t c = 0; c < m; ++c) notAbovePerCard[c] = belowPerCard[c] + equalPerCard[c];
    const std::uint64_t hands = std::uint64_t{m} * (m - 1) / 2;
    const std::uint64_t all = hands * ((m - 2) * (m - 3) / 2);
    const std::uint64_t wins = disjointOrderedPairs(below, {belowPerCard.data(), m});
    const std::uint64_t notLosses =
        disjointOrderedPairs(below + equal, {notAbovePerCard.data(), m});
    const std::uint64_t allTied = disjointOrderedPairs(equal, {equalPerCard.data(), m});
    const std::uint64_t tiedWithOne = (notLosses - wins - allTied) / 2;  // each random player
    const std::uint64_t theyTie = sameRank - sameRankSharing;
    const std::uint64_t oneWins = (all - notLosses - theyTie) / 2;  // each random player
    const unsigned f = bitOf(roles_.fixed), a = bitOf(roles_.random[0]),
                   b = bitOf(roles_.random[1]);
    if (fixedOnly_) {
      // The fixed hand's losses, however the random players share them.
      tally.byWinners[f] += wins;
      tally.byWinners[f | a] += 2 * tiedWithOne;
      tally.byWinners[f | a | b] += allTied;
      tally.byWinners[a] += all - notLosses;
      tally.total += all;
      return;
    }
    tally.byWinners[f] += wins;
    tally.byWinners[f | a] += tiedWithOne;
    tally.byWinners[f | b] += tiedWithOne;
    tally.byWinners[f | a | b] += allTied;
    tally.byWinners[a] += oneWins;
    tally.byWinners[b] += oneWins;
    tally.byWinners[a | b] += theyTie;
    tally.total += all;
  }

  Roles roles_;
  bool fixedOnly_;
  Hand hole_;
  std::array<std::array<HandRank, kCards>, kCards> ranks_{};
  RankCounts counts_;
};

// The cards not known, and the ways to complete the board from them (indices into that list).
struct Completions {
  std::vector<CardIndex> unseen;
  std::vector<std::array<int, 2>> picks;  // -1: no card
};

Completions completionsOf(const PreparedQuery& q) {
  Completions c;
  for (CardIndex card = 0; card < kCards; ++card)
    if (!(q.known & bit(card))) c.unseen.push_back(card);
  const int n = static_cast<int>(c.unseen.size());
  switch (kBoardSize - static_cast<int>(q.board.size())) {
    case 0:
      c.picks.push_back({-1, -1});
      break;
    case 1:
      for (int i = 0; i < n; ++i) c.picks.push_back({i, -1});
      break;
    case 2:
      for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) c.picks.push_back({i, j});
      break;
  }
  return c;
}

}  // namespace

bool countsRandomHands(const PreparedQuery& q) {
  return q.board.size() >= 3 && rolesOf(q).fixed >= 0 && rolesOf(q).randoms >= 1;
}

std::uint64_t countedHandsCost(const PreparedQuery& q) {
  const std::uint64_t unseen = kCards - static_cast<std::uint64_t>(std::popcount(q.known));
  const std::uint64_t missing = kBoardSize - q.board.size();
  const std::uint64_t left = unseen - missing;
  const std::uint64_t boards = missing == 0 ? 1 : missing == 1 ? unseen : unseen * (unseen - 1) / 2;
  return boards * (left * (left - 1) / 2);
}

int countedFixedPlayer(const PreparedQuery& q) { return rolesOf(q).fixed; }

bool enumerateCountedHands(const PreparedQuery& q, int threads, bool fixedOnly, Tally& tally,
                           std::stop_token stop, int& usedThreads) {
  const Roles roles = rolesOf(q);
  const Completions c = completionsOf(q);
  const Hand known = handOf(q.board);
  usedThreads = static_cast<int>(std::clamp<std::uint64_t>(
      countedHandsCost(q) / kRanksPerThread, 1,
      std::min<std::uint64_t>(static_cast<std::uint64_t>(threads), c.picks.size())));
  // Every thread's state made here: a thread's first allocation sets up a heap of its own,
  // which costs a fresh process more than the thread's share of the work.
  std::vector<Tally> tallies(static_cast<std::size_t>(usedThreads));
  std::vector<std::unique_ptr<BoardCounter>> counters;
  for (int t = 0; t < usedThreads; ++t)
    counters.push_back(std::make_unique<BoardCounter>(q, roles, fixedOnly));
  std::atomic<std::size_t> next{0};
  const auto work = [&](int t) {
    BoardCounter& counter = *counters[static_cast<std::size_t>(t)];
    std::array<CardIndex, kCards> rest{};
    for (std::size_t unit; (unit = next++) < c.picks.size() && !stop.stop_requested();) {
      const auto [first, second] = c.picks[unit];
      Hand board = known;
      std::size_t left = 0;
      for (int i = 0; i < static_cast<int>(c.unseen.size()); ++i) {
        if (i == first || i == second)
          board += c.unseen[static_cast<std::size_t>(i)];
        else
          rest[left++] = c.unseen[static_cast<std::size_t>(i)];
      }
      counter.count(board, {rest.data(), left}, tallies[static_cast<std::size_t>(t)]);
    }
  };
  {
    std::vector<std::jthread> pool;
    for (int t = 1; t < usedThreads; ++t) pool.emplace_back(work, t);
    work(0);
  }
  for (const Tally& t : tallies) tally.merge(t);
  return !stop.stop_requested();
}

}  // namespace holdem::odds::detail
