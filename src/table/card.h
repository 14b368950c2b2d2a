#pragma once
// Cards, hole cards and the board: every encoding of a card in one place.
#include <array>
#include <cstdint>

namespace holdem {

// suit 0-3 (clubs, diamonds, hearts, spades); rank 0 = Two ... 12 = Ace. The opponents' board
// evaluation also uses placeholder cards with negative suit and rank (see unseenCard).
struct Card {
  std::int32_t suit = 0;
  std::int32_t rank = 0;
  friend bool operator==(const Card&, const Card&) = default;
};

constexpr int kSuitCount = 4;
constexpr int kRankCount = 13;
constexpr int kDeckSize = kSuitCount * kRankCount;  // 52
constexpr int kRankTen = 8;
constexpr int kRankAce = 12;

constexpr int kHoleCardCount = 2;
constexpr int kBoardCardCount = 5;  // the flop's three, the turn, the river
constexpr int kSevenCards = kHoleCardCount + kBoardCardCount;

using HoleCards = std::array<Card, kHoleCardCount>;
using Board = std::array<Card, kBoardCardCount>;
using Deck = std::array<Card, kDeckSize>;

// A card that stands for one not seen: suit and rank both the (negative) value, so that no two
// placeholders of different values pair, share a suit or make a run with each other or a card.
constexpr Card unseenCard(std::int32_t value) { return Card{value, value}; }

// Index of a card face in the card pictures: suit × 13 + rank.
constexpr int pictureIndex(Card c) { return c.suit * kRankCount + c.rank; }

// The card backs as holdem.ini stores them: the picture indexes after the 52 faces.
constexpr std::int32_t kCardBackEgypt = 52;
constexpr std::int32_t kCardBackPalmTree = 53;
constexpr std::int32_t kDefaultCardBack = kCardBackEgypt;

}  // namespace holdem
