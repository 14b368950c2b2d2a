#pragma once
// Arranges the deck so that the next shuffle deals chosen cards: the shuffle's permutation is
// fixed by the generator state, so it can be worked out in advance and run backwards.
#include <array>
#include <optional>

#include "table/deck.h"
#include "tests/support/cards.h"

namespace holdem::testing {

struct ChosenDeal {
  std::array<std::optional<HoleCards>, kSeatCount> hole{};  // by seat; empty: any
  std::optional<Board> board;
};

// Call right before the shuffle; the generator must not advance in between.
inline void stackDeck(TableState& ts, const ChosenDeal& deal) {
  // Where each deck position of the shuffled deck comes from: shuffled in order, the deck holds
  // at each position the picture index of the position it came from.
  Deck probe = orderedDeck();
  Random random = ts.random;
  shuffle(probe, random);

  std::array<std::optional<Card>, kDeckSize> wanted{};  // by position after the shuffle
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (deal.hole[seat])
      for (int k = 0; k < kHoleCardCount; ++k)
        wanted[kHoleDeckPosition[seat] + k] = (*deal.hole[seat])[k];
  if (deal.board)
    for (int j = 0; j < kBoardCardCount; ++j) wanted[kBoardDeckPosition + j] = (*deal.board)[j];

  std::array<bool, kDeckSize> used{};
  for (const auto& c : wanted)
    if (c) used[pictureIndex(*c)] = true;
  int spare = 0;
  for (int position = 0; position < kDeckSize; ++position) {
    Card c;
    if (wanted[position]) {
      c = *wanted[position];
    } else {
      while (used[spare]) ++spare;
      used[spare] = true;
      c = Card{spare / kRankCount, spare % kRankCount};
    }
    ts.deck[pictureIndex(probe[position])] = c;
  }
}

}  // namespace holdem::testing
