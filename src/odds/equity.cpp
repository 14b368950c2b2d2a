// Exact enumeration for the river, the turn and the flop against one or two hands; sampling
// otherwise. Both compare the user's rank with the best of the opponents' ranks.
#include "odds/equity.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <span>

#include "odds/hand_rank.h"
#include "odds/random.h"

namespace holdem::odds {
namespace {

constexpr int kBoardSize = 5;
constexpr int kSampleBatch = 4096;  // samples between checks of the error, the clock and the stop

using Clock = std::chrono::steady_clock;

struct Tally {
  std::uint64_t win = 0, tie = 0, lose = 0;
  std::uint64_t total() const { return win + tie + lose; }
};

// Ordered pairs of disjoint two-card hands, both from a set of `hands` hands in which card c
// appears in perCard[c] of them: all ordered pairs, less a hand with itself, less the pairs
// sharing one card (two distinct hands share at most one).
std::uint64_t disjointOrderedPairs(std::uint64_t hands, std::span<const std::uint64_t> perCard) {
  std::uint64_t sharing = hands;
  for (std::uint64_t d : perCard)
    if (d > 1) sharing += d * (d - 1);
  return hands * hands - sharing;
}

// Every way to deal `opponents` (1 or 2) hands from `rest` onto one complete board. For two
// opponents the cases are counted, not listed: the user wins when both hands rank below, and
// does not lose when both rank at most as high.
void tallyBoard(Hand board, HandRank user, std::span<const CardIndex> rest, int opponents,
                const RankTables& tables, Tally& tally) {
  const auto m = static_cast<std::uint32_t>(rest.size());
  if (opponents == 1) {
    for (std::uint32_t i = 0; i + 1 < m; ++i) {
      const Hand withFirst = board + rest[i];
      for (std::uint32_t j = i + 1; j < m; ++j) {
        const HandRank r = tables.rank(withFirst + rest[j]);
        tally.win += r < user;
        tally.tie += r == user;
        tally.lose += r > user;
      }
    }
    return;
  }
  std::array<std::uint64_t, kCards> belowPerCard{}, notAbovePerCard{};
  std::uint64_t below = 0, notAbove = 0;
  for (std::uint32_t i = 0; i + 1 < m; ++i) {
    const Hand withFirst = board + rest[i];
    for (std::uint32_t j = i + 1; j < m; ++j) {
      const HandRank r = tables.rank(withFirst + rest[j]);
      if (r < user) {
        ++below;
        ++belowPerCard[i];
        ++belowPerCard[j];
      }
      if (r <= user) {
        ++notAbove;
        ++notAbovePerCard[i];
        ++notAbovePerCard[j];
      }
    }
  }
  const std::uint64_t hands = std::uint64_t{m} * (m - 1) / 2;
  const std::uint64_t allPairs = hands * ((m - 2) * (m - 3) / 2) / 2;
  const std::uint64_t wins = disjointOrderedPairs(below, {belowPerCard.data(), m}) / 2;
  const std::uint64_t notLosses = disjointOrderedPairs(notAbove, {notAbovePerCard.data(), m}) / 2;
  tally.win += wins;
  tally.tie += notLosses - wins;
  tally.lose += allPairs - notLosses;
}

std::vector<CardIndex> unseenCards(const EquityRequest& request) {
  std::bitset<kCards> seen;
  for (CardIndex c : request.hole) seen[c] = true;
  for (CardIndex c : request.board) seen[c] = true;
  std::vector<CardIndex> unseen;
  for (CardIndex c = 0; c < kCards; ++c)
    if (!seen[c]) unseen.push_back(c);
  return unseen;
}

// For both methods: the cards the user cannot see and the known part of the board.
struct Setup {
  std::vector<CardIndex> unseen;
  Hand board;
  Hand hole;
  int missingBoard;
};

Setup setUp(const EquityRequest& request) {
  return {unseenCards(request), handOf(request.board), handOf(request.hole),
          kBoardSize - static_cast<int>(request.board.size())};
}

bool enumerate(const EquityRequest& request, std::stop_token stop, Tally& tally) {
  const RankTables& tables = rankTables();
  const Setup s = setUp(request);
  std::vector<CardIndex> rest;
  // Each completion of the board: the cards it takes are left out of the opponents' cards.
  const auto completeWith = [&](Hand board, std::initializer_list<std::size_t> taken) {
    rest.clear();
    for (std::size_t i = 0; i < s.unseen.size(); ++i)
      if (std::find(taken.begin(), taken.end(), i) == taken.end()) rest.push_back(s.unseen[i]);
    tallyBoard(board, tables.rank(board + s.hole), rest, request.opponents, tables, tally);
  };
  const std::size_t n = s.unseen.size();
  switch (s.missingBoard) {
    case 0:
      completeWith(s.board, {});
      break;
    case 1:
      for (std::size_t i = 0; i < n && !stop.stop_requested(); ++i)
        completeWith(s.board + s.unseen[i], {i});
      break;
    case 2:
      for (std::size_t i = 0; i < n && !stop.stop_requested(); ++i)
        for (std::size_t j = i + 1; j < n; ++j)
          completeWith(s.board + s.unseen[i] + s.unseen[j], {i, j});
      break;
  }
  return !stop.stop_requested();
}

// The win chance's standard error with two pseudo-wins and two pseudo-losses added (the
// Agresti-Coull adjustment): a run in which the user never or always won still has an error.
double winError(const Tally& tally) {
  constexpr double kPseudo = 2;
  const double n = static_cast<double>(tally.total()) + 2 * kPseudo;
  const double p = (static_cast<double>(tally.win) + kPseudo) / n;
  return std::sqrt(p * (1 - p) / n);
}

// Returns false when stopped by the token.
bool sample(const EquityRequest& request, std::stop_token stop, Clock::time_point start,
            Tally& tally) {
  const RankTables& tables = rankTables();
  Setup s = setUp(request);
  SampleRandom random(request.seed ? *request.seed : std::random_device{}() * 0x100000001ull);
  const auto n = static_cast<std::uint32_t>(s.unseen.size());
  const auto dealt = static_cast<std::uint32_t>(s.missingBoard + 2 * request.opponents);
  CardIndex* deck = s.unseen.data();
  while (true) {
    const std::uint64_t batch =
        std::min<std::uint64_t>(kSampleBatch, request.maxSamples - tally.total());
    for (std::uint64_t t = 0; t < batch; ++t) {
      // A partial shuffle: the first `dealt` cards are a uniform draw without replacement.
      for (std::uint32_t i = 0; i < dealt; ++i) std::swap(deck[i], deck[i + random.below(n - i)]);
      Hand board = s.board;
      for (int i = 0; i < s.missingBoard; ++i) board += deck[i];
      const HandRank user = tables.rank(board + s.hole);
      HandRank best = 0;
      for (std::uint32_t at = static_cast<std::uint32_t>(s.missingBoard);
           at < dealt && best <= user; at += 2)
        best = std::max(best, tables.rank(board + deck[at] + deck[at + 1]));
      tally.win += best < user;
      tally.tie += best == user;
      tally.lose += best > user;
    }
    if (stop.stop_requested()) return false;
    if (tally.total() >= request.maxSamples) return true;
    if (winError(tally) <= request.targetError) return true;
    if (request.timeLimit.count() > 0 && Clock::now() - start >= request.timeLimit) return true;
  }
}

}  // namespace

bool isEnumerated(int boardCards, int opponents) { return boardCards >= 3 && opponents <= 2; }

bool isValidRequest(const EquityRequest& request) {
  const auto size = request.board.size();
  if (size != 0 && (size < 3 || size > kBoardSize)) return false;
  if (request.opponents < kMinOpponents || request.opponents > kMaxOpponents) return false;
  if (request.maxSamples < 1 || !(request.targetError >= 0)) return false;
  std::bitset<kCards> seen;
  std::vector<CardIndex> all(request.hole.begin(), request.hole.end());
  all.insert(all.end(), request.board.begin(), request.board.end());
  for (CardIndex c : all) {
    if (c < 0 || c >= kCards || seen[c]) return false;
    seen[c] = true;
  }
  return true;
}

std::optional<EquityRequest> equityRequestFromText(std::string_view hole, std::string_view board,
                                                   int opponents) {
  const auto holeCards = parseCards(hole);
  const auto boardCards = parseCards(board);
  if (!holeCards || !boardCards || holeCards->size() != 2) return std::nullopt;
  EquityRequest request;
  request.hole = {(*holeCards)[0], (*holeCards)[1]};
  request.board = *boardCards;
  request.opponents = opponents;
  if (!isValidRequest(request)) return std::nullopt;
  return request;
}

EquityResult computeEquity(const EquityRequest& request, std::stop_token stop) {
  const auto start = Clock::now();
  EquityResult result;
  Tally tally;
  bool finished;
  if (!request.sampleAlways &&
      isEnumerated(static_cast<int>(request.board.size()), request.opponents)) {
    result.method = EquityMethod::Exact;
    finished = enumerate(request, stop, tally);
  } else {
    result.method = EquityMethod::Sampled;
    finished = sample(request, stop, start, tally);
    result.standardError = tally.total() > 0 ? winError(tally) : 0;
  }
  result.cancelled = !finished;
  result.trials = tally.total();
  if (result.trials > 0) {
    const double n = static_cast<double>(result.trials);
    result.win = static_cast<double>(tally.win) / n;
    result.tie = static_cast<double>(tally.tie) / n;
    result.lose = static_cast<double>(tally.lose) / n;
  }
  result.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return result;
}

std::string equityJson(const EquityResult& r) {
  char text[256];
  std::snprintf(text, sizeof text,
                "{\"win\":%.6f,\"tie\":%.6f,\"lose\":%.6f,\"method\":\"%s\",\"trials\":%llu,"
                "\"stderr\":%.6f,\"ms\":%.3f}",
                r.win, r.tie, r.lose, r.method == EquityMethod::Exact ? "exact" : "sampled",
                static_cast<unsigned long long>(r.trials), r.standardError, r.ms);
  return text;
}

}  // namespace holdem::odds
