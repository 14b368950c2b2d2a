// The engine's front: checks the query, cuts the ranges by the known cards, picks the method and
// turns the tally into chances.
#include "odds/showdown_equity.h"

#include <sched.h>
#include <sys/random.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "odds/equity_work.h"

namespace holdem::odds {
namespace {

using detail::bit;
using detail::CardMask;
using detail::maskOf;

constexpr std::uint64_t kMaxValidDealSearch = 5'000'000;  // steps looking for one valid deal
constexpr std::uint64_t kQuickSamples = 3'000;
constexpr std::uint64_t kQuickExactClasses = 10'000;

// Why no deal of the ranges uses every card once, or nothing when one does. The search is
// bounded: ranges that hide their deals from so long a search would starve the sampler too.
std::string dealProblem(const detail::PreparedQuery& q) {
  std::uint64_t steps = 0;
  const auto deeper = [&](auto&& self, int player, CardMask used) -> bool {
    if (player == q.players) return true;
    if (++steps > kMaxValidDealSearch) return false;
    if (q.random[player] || q.fixed[player]) return self(self, player + 1, used);
    for (const Combo& c : q.combos[player])
      if (!(used & maskOf(c)) && self(self, player + 1, used | maskOf(c))) return true;
    return false;
  };
  if (deeper(deeper, 0, q.known)) return {};
  return steps > kMaxValidDealSearch ? "the ranges leave too few deals that use every card once"
                                     : "no deal of the ranges uses every card once";
}

// Why a player's weights cannot be used, or nothing when they can.
std::string weightProblem(const PlayerCards& p) {
  if (p.weights.empty()) return {};
  if (p.random) return "a random hand has no weights";
  if (p.weights.size() != p.combos.size()) return "not one weight for each combination";
  for (float w : p.weights)
    if (!(w >= 0) || !std::isfinite(w)) return "a weight below 0 or not a number";
  return {};
}

std::string prepare(const EquityQuery& query, detail::PreparedQuery& q, int& player) {
  const auto players = static_cast<int>(query.players.size());
  if (players < kMinPlayers) return "fewer than 2 players";
  if (players > kMaxPlayers) return "more than 8 players";
  const auto boardSize = query.board.size();
  if (boardSize != 0 && (boardSize < 3 || boardSize > 5))
    return "the board has 0, 3, 4 or 5 cards, not " + std::to_string(boardSize);
  q.players = players;
  q.board = query.board;
  // The known cards: board, dead and the fixed hands, each only once.
  std::vector<CardIndex> known = query.board;
  known.insert(known.end(), query.dead.begin(), query.dead.end());
  for (const PlayerCards& p : query.players)
    if (!p.random && p.combos.size() == 1)
      known.insert(known.end(), p.combos[0].begin(), p.combos[0].end());
  for (CardIndex c : known) {
    if (c < 0 || c >= kCards) return "a card out of the deck";
    if (q.known & bit(c)) return "the card " + cardText(c) + " is given twice";
    q.known |= bit(c);
  }
  const int unknownCards = kCards - std::popcount(q.known);
  int cardsWanted = 5 - static_cast<int>(boardSize);
  for (const PlayerCards& p : query.players)
    if (p.random || p.combos.size() != 1) cardsWanted += 2;
  if (cardsWanted > unknownCards) return "not enough cards left to deal";
  for (const PlayerCards& p : query.players) {
    player = static_cast<int>(q.combos.size());
    if (std::string error = weightProblem(p); !error.empty()) return error;
    const bool fixed = !p.random && p.combos.size() == 1;
    std::vector<Combo> cut;
    std::vector<double> weights;
    if (p.random) {
      cut.reserve(kCombos);
      for (CardIndex a = 1; a < kCards; ++a)
        for (CardIndex b = 0; b < a; ++b)
          if (!(q.known & (bit(a) | bit(b)))) cut.push_back({a, b});
    } else if (fixed) {
      if (!p.weights.empty() && p.weights[0] == 0) return "a hand of weight 0";
      cut = p.combos;
    } else {
      for (std::size_t i = 0; i < p.combos.size(); ++i) {
        const float w = p.weights.empty() ? 1.0f : p.weights[i];
        if (q.known & maskOf(p.combos[i]) || w == 0) continue;
        cut.push_back(p.combos[i]);
        weights.push_back(w);
      }
      if (cut.empty()) return "a range is empty once the known cards are left out";
      // Weights all alike are no weights: the query takes the paths of equal combinations.
      if (std::all_of(weights.begin(), weights.end(), [&](double w) { return w == weights[0]; }))
        weights.clear();
    }
    q.combos.push_back(std::move(cut));
    q.weights.push_back(std::move(weights));
    q.random.push_back(p.random);
    q.fixed.push_back(fixed);
  }
  player = -1;
  return dealProblem(q);
}

// The chances of an exact run over weighted ranges.
EquityAnswer answerOf(const detail::WeightedTally& t, int players) {
  EquityAnswer a;
  a.trials = t.deals;
  for (int p = 0; p < players; ++p) {
    PlayerEquity e;
    for (unsigned m = 0; m < t.byWinners.size() && t.total > 0; ++m) {
      if (!(m >> p & 1u)) continue;
      const double chance = t.byWinners[m] / t.total;
      const int winners = std::popcount(m);
      (winners == 1 ? e.win : e.tie) += chance;
      e.equity += chance / winners;
    }
    a.players.push_back(e);
  }
  return a;
}

EquityAnswer answerOf(const detail::Tally& t, int players, bool exact, ErrorOf errorOf) {
  EquityAnswer a;
  a.exact = exact;
  a.trials = t.total;
  const double n = static_cast<double>(t.total);
  for (int p = 0; p < players; ++p) {
    PlayerEquity e;
    if (t.total > 0) {
      const detail::PlayerSums sums = detail::playerSums(t, p);
      e.win = static_cast<double>(sums.win) / n;
      e.tie = static_cast<double>(sums.tie) / n;
      e.equity = static_cast<double>(sums.share) / (n * static_cast<double>(detail::kShareUnit));
    }
    e.standardError = exact ? 0 : detail::playerError(t, p, errorOf);
    a.standardError = std::max(a.standardError, e.standardError);
    a.players.push_back(e);
  }
  return a;
}

}  // namespace

namespace detail {
// The cores this process may run on, from one system call: the standard library's count reads
// a file of the system's, which costs a fresh process about as much as a thousand samples.
int threadCount(int asked) {
  if (asked > 0) return asked;
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}
}  // namespace detail

EquityOutcome computeShowdownEquity(const EquityQuery& query, const EquityOptions& options,
                                    std::stop_token stop) {
  const auto start = std::chrono::steady_clock::now();
  detail::PreparedQuery q;
  int player = -1;
  if (std::string error = prepare(query, q, player); !error.empty())
    return {std::nullopt, error, player};
  int threads = detail::threadCount(options.threads);
  detail::Tally tally;
  detail::WeightedTally weighted;
  bool finished;
  // One hand against one or two random hands is counted where that fits the budget, since it
  // ranks each two cards once per board; otherwise the deals are enumerated by board classes.
  const bool counted = !options.sampleAlways && detail::countsRandomHands(q) &&
                       detail::countedHandsCost(q) <= options.exactBudget;
  const bool exact = counted || (!options.sampleAlways &&
                                 detail::exactCost(q, options.exactBudget) <= options.exactBudget);
  if (counted) {
    const bool fixedOnly =
        options.onlyPlayer >= 0 && options.onlyPlayer == detail::countedFixedPlayer(q);
    finished = detail::enumerateCountedHands(q, threads, fixedOnly, tally, stop, threads);
  } else if (exact) {
    // Random players are ranges of every two unknown cards here.
    finished = detail::enumerateExactly(q, threads, tally, weighted, stop, threads);
  } else {
    std::uint64_t seed = 0;
    if (options.seed) {
      seed = *options.seed;
    } else {
      // One system call; std::random_device costs tens of microseconds on a virtual machine.
      if (getrandom(&seed, sizeof seed, 0) != static_cast<ssize_t>(sizeof seed)) {
        std::random_device device;
        seed = std::uint64_t{device()} << 32;
        seed |= device();
      }
    }
    const auto progress = [&](const detail::Tally& t) {
      if (!options.progress) return;
      EquityAnswer a = answerOf(t, q.players, false, options.errorOf);
      a.threads = threads;
      a.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                 .count();
      options.progress(a);
    };
    finished = detail::sampleEquity(q, options, threads, seed, tally, stop, progress, threads);
  }
  EquityAnswer answer = exact && !counted && q.weighted()
                            ? answerOf(weighted, q.players)
                            : answerOf(tally, q.players, exact, options.errorOf);
  if (options.onlyPlayer >= 0 && options.onlyPlayer < std::ssize(answer.players)) {
    for (std::size_t p = 0; p < answer.players.size(); ++p)
      if (static_cast<int>(p) != options.onlyPlayer) answer.players[p] = {};
    answer.standardError =
        answer.players[static_cast<std::size_t>(options.onlyPlayer)].standardError;
  }
  answer.threads = threads;
  answer.cancelled = !finished;
  answer.ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return {answer, {}, -1};
}

EquityOptions quickEquityOptions(std::uint64_t seed) {
  EquityOptions options;
  options.threads = 1;
  options.seed = seed;
  options.maxSamples = kQuickSamples;
  options.exactBudget = kQuickExactClasses;
  options.targetError = 0;
  return options;
}

std::optional<PlayerCards> playerFromText(std::string_view text) {
  if (text == "random") return PlayerCards{{}, true};
  if (const auto cards = parseCards(text); cards && cards->size() == 2)
    return PlayerCards{{{std::max((*cards)[0], (*cards)[1]), std::min((*cards)[0], (*cards)[1])}},
                       false};
  if (auto combos = parseRange(text); combos && !combos->empty())
    return PlayerCards{std::move(*combos), false};
  return std::nullopt;
}

}  // namespace holdem::odds
