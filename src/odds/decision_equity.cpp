#include "odds/decision_equity.h"

#include <algorithm>
#include <vector>

#include "odds/equity_work.h"

namespace holdem::odds {
namespace {

using detail::bit;
using detail::CardMask;
using detail::maskOf;

constexpr int kBoardSize = 5;
constexpr int kDrawTries = 16;  // tries for a combination that meets no card already dealt

// Every two cards in the deck's order, the order a random player's combinations have.
constexpr std::array<Combo, kCombos> kEveryCombo = [] {
  std::array<Combo, kCombos> combos{};
  int i = 0;
  for (CardIndex high = 1; high < kCards; ++high)
    for (CardIndex low = 0; low < high; ++low) combos[i++] = {high, low};
  return combos;
}();

// A range as the draws see it: its combinations, and the running sums of their weights over
// those that meet no known card.
struct DrawRange {
  const Combo* combos = nullptr;
  std::vector<float> sum;
  float total = 0;
};

void prepareRange(DrawRange& r, const PlayerCards& p, CardMask known) {
  const std::size_t n = p.random ? kEveryCombo.size() : p.combos.size();
  r.combos = p.random ? kEveryCombo.data() : p.combos.data();
  r.sum.resize(n);
  const bool alike = p.weights.empty();
  float total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!(maskOf(r.combos[i]) & known)) total += alike ? 1.0f : p.weights[i];
    r.sum[i] = total;
  }
  if (total <= 0) {
    for (std::size_t i = 0; i < n; ++i) {
      if (!(maskOf(r.combos[i]) & known)) total += 1;
      r.sum[i] = total;
    }
  }
  r.total = total;
}

// A draw past the last sum, by rounding, is the last combination.
const Combo& drawCombo(const DrawRange& r, SampleRandom& random) {
  constexpr double kUnit = 1.0 / 4294967296.0;
  const float x = static_cast<float>(static_cast<double>(random.next() >> 32) * kUnit) * r.total;
  const auto it = std::upper_bound(r.sum.begin(), r.sum.end(), x);
  return r.combos[std::min<std::ptrdiff_t>(it - r.sum.begin(), std::ssize(r.sum) - 1)];
}

PlayerEquity exactRiver(HandRank mine, const Hand& board, const PlayerCards& p, CardMask known) {
  const std::size_t n = p.random ? kEveryCombo.size() : p.combos.size();
  const Combo* combos = p.random ? kEveryCombo.data() : p.combos.data();
  double win = 0, tie = 0, share = 0, total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float w = p.weights.empty() ? 1.0f : p.weights[i];
    if (w <= 0 || (maskOf(combos[i]) & known)) continue;
    const HandRank theirs = handRank(board + combos[i][0] + combos[i][1]);
    total += w;
    share += w * (mine > theirs ? 1.0 : mine == theirs ? 0.5 : 0.0);
    if (mine > theirs) win += w;
    if (mine == theirs) tie += w;
  }
  if (total <= 0) return {0, 0, 0.5, 0};
  return {win / total, tie / total, share / total, 0};
}

}  // namespace

PlayerEquity decisionEquity(const EquityQuery& query, SampleRandom& random, int samples) {
  const Combo& own = query.players[0].combos[0];
  CardMask known = maskOf(own);
  Hand board;
  for (CardIndex c : query.board) {
    known |= bit(c);
    board += c;
  }
  for (CardIndex c : query.dead) known |= bit(c);
  const auto ranges = static_cast<int>(query.players.size()) - 1;
  if (ranges == 0) return {1, 0, 1, 0};
  if (query.board.size() == kBoardSize && ranges == 1)
    return exactRiver(handRank(board + own[0] + own[1]), board, query.players[1], known);

  thread_local std::vector<DrawRange> drawRanges;
  drawRanges.resize(static_cast<std::size_t>(ranges));
  for (int o = 0; o < ranges; ++o) prepareRange(drawRanges[o], query.players[o + 1], known);

  // The share sums 1/ties as a double; the tally holds the same outcomes for the error.
  detail::Tally tally;
  double share = 0;
  std::array<Combo, kMaxPlayers> theirs{};
  for (int s = 0; s < samples; ++s) {
    CardMask used = known;
    for (int o = 0; o < ranges; ++o) {
      const Combo* combo = &drawCombo(drawRanges[o], random);
      for (int t = 0; t < kDrawTries && (maskOf(*combo) & used); ++t)
        combo = &drawCombo(drawRanges[o], random);
      while (maskOf(*combo) & used) combo = &kEveryCombo[random.below(kCombos)];
      theirs[o] = *combo;
      used |= maskOf(theirs[o]);
    }
    Hand runout = board;
    for (int i = static_cast<int>(query.board.size()); i < kBoardSize; ++i) {
      CardIndex c = 0;
      do c = static_cast<CardIndex>(random.below(kCards));
      while (used & bit(c));
      used |= bit(c);
      runout += c;
    }
    const HandRank mine = handRank(runout + own[0] + own[1]);
    int ties = 1;
    bool lost = false;
    for (int o = 0; o < ranges && !lost; ++o) {
      const HandRank r = handRank(runout + theirs[o][0] + theirs[o][1]);
      lost = r > mine;
      ties += r == mine;
    }
    if (!lost) share += 1.0 / ties;
    // The first player's bit with as many others as tie; a loss goes to another player alone.
    ++tally.byWinners[lost ? 2u : (1u << ties) - 1];
    ++tally.total;
  }
  const detail::PlayerSums sums = detail::playerSums(tally, 0);
  const auto n = static_cast<double>(samples);
  return {static_cast<double>(sums.win) / n, static_cast<double>(sums.tie) / n, share / n,
          detail::playerError(tally, 0, ErrorOf::Equity)};
}

}  // namespace holdem::odds
