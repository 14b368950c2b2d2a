#include "strong/range_equity.h"

#include <algorithm>

#include "odds/decision_equity.h"

namespace holdem::strong {

namespace {

// Every combination in the order of the weights, made once for each thread's query.
void assignEveryCombo(std::vector<odds::Combo>& combos) {
  if (combos.size() == kCombos) return;
  combos.resize(kCombos);
  for (int i = 0; i < kCombos; ++i) combos[i] = {kComboCards[i].high, kComboCards[i].low};
}

}  // namespace

double equityAgainstRanges(const OwnHole& hole, const BoardCards& board,
                           std::span<const Weights* const> ranges, odds::SampleRandom& random,
                           int samples) {
  // Kept for the thread, so that a decision allocates nothing once its ranges have been seen.
  thread_local odds::EquityQuery query;
  query.players.resize(ranges.size() + 1);
  query.players[0].combos = {
      {std::max(hole.cards[0], hole.cards[1]), std::min(hole.cards[0], hole.cards[1])}};
  for (std::size_t o = 0; o < ranges.size(); ++o) {
    odds::PlayerCards& p = query.players[o + 1];
    assignEveryCombo(p.combos);
    p.weights.assign(ranges[o]->begin(), ranges[o]->end());
  }
  query.board.assign(board.cards.begin(), board.cards.begin() + board.count);
  return odds::decisionEquity(query, random, samples).equity;
}

}  // namespace holdem::strong
