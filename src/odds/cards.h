#pragma once
// The odds module's own card vocabulary: one card is an index 0-51 = suit * 13 + rank, with suit
// 0-3 (clubs, diamonds, hearts, spades) and rank 0 = Two ... 12 = Ace, as the game numbers them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holdem::odds {

using CardIndex = int;

constexpr int kSuits = 4;
constexpr int kRanks = 13;
constexpr int kCards = kSuits * kRanks;

constexpr CardIndex cardIndex(int suit, int rank) { return suit * kRanks + rank; }
constexpr int suitOf(CardIndex card) { return card / kRanks; }
constexpr int rankOf(CardIndex card) { return card % kRanks; }

// Card text: a rank 2-9, T, J, Q, K or A (or t, j, q, k, a) then a suit c, d, h or s ("Ah", "td");
// a list of cards with or without blanks between them ("AhKd", "Ah Kd"). Nothing else may appear; a
// card given twice is an error too.
std::optional<std::vector<CardIndex>> parseCards(std::string_view text);

// "Ah" for the ace of hearts.
std::string cardText(CardIndex card);

}  // namespace holdem::odds
