#include "table/deck.h"

#include <utility>

namespace holdem {

Deck orderedDeck() {
  Deck deck{};
  int i = 0;
  for (int suit = 0; suit < kSuitCount; ++suit)
    for (int rank = 0; rank < kRankCount; ++rank) deck[i++] = Card{suit, rank};
  return deck;
}

void shuffle(Deck& deck, Random& random) {
  // A local copy of the generator stays in a register: the swaps' stores cannot reach it.
  Random local = random;
  for (int swap = 0; swap < kShuffleSwaps; ++swap) {
    const int a = local.next() % kDeckSize;
    const int b = local.next() % kDeckSize;
    std::swap(deck[a], deck[b]);
  }
  random = local;
}

DealtCards dealFrom(const Deck& deck) {
  DealtCards dealt{};
  for (int seat = 0; seat < kSeatCount; ++seat)
    for (int k = 0; k < kHoleCardCount; ++k)
      dealt.hole[seat][k] = deck[kHoleDeckPosition[seat] + k];
  for (int j = 0; j < kBoardCardCount; ++j) dealt.board[j] = deck[kBoardDeckPosition + j];
  return dealt;
}

void shuffleAndDeal(TableState& ts) {
  shuffle(ts.deck, ts.random);
  const DealtCards dealt = dealFrom(ts.deck);
  ts.hole = dealt.hole;
  ts.board = dealt.board;
}

}  // namespace holdem
