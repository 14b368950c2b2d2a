#pragma once
// The deck: built once in order, then shuffled in place before every hand and dealt.
#include "table/card.h"
#include "table/random.h"
#include "table/seats.h"
#include "table/table_state.h"

namespace holdem {

// 20,001 swaps of two positions drawn at random: the classic game's shuffle, whose permutation of
// the deck as it stands fixes every deal of a seed.
constexpr int kShuffleSwaps = 20001;

// deck[i] becomes the card with picture index i.
Deck orderedDeck();

// The swaps, in place: the first position is drawn before the second; equal positions swap
// nothing.
void shuffle(Deck& deck, Random& random);

// The cards a shuffled deck deals: two per seat, and the whole board at once.
struct DealtCards {
  std::array<HoleCards, kSeatCount> hole;
  Board board;
};
DealtCards dealFrom(const Deck& deck);

// Shuffles the table's deck with its generator and deals the hole cards and the board.
void shuffleAndDeal(TableState& ts);

}  // namespace holdem
