// Card text in and out.
#include "odds/cards.h"

#include <bitset>

namespace holdem::odds {
namespace {

constexpr std::string_view kRankLetters = "23456789TJQKA";
constexpr std::string_view kSuitLetters = "cdhs";

// A rank letter typed in lower case ("ahkh") reads as the upper case one.
constexpr char upperRank(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::optional<std::vector<CardIndex>> parseCards(std::string_view text) {
  std::vector<CardIndex> cards;
  std::bitset<kCards> seen;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    if (at + 1 >= text.size()) return std::nullopt;
    const auto rank = kRankLetters.find(upperRank(text[at]));
    const auto suit = kSuitLetters.find(text[at + 1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    const CardIndex card = cardIndex(static_cast<int>(suit), static_cast<int>(rank));
    if (seen[card]) return std::nullopt;
    seen[card] = true;
    cards.push_back(card);
    at += 2;
  }
  return cards;
}

std::string cardText(CardIndex card) {
  return {kRankLetters[rankOf(card)], kSuitLetters[suitOf(card)]};
}

}  // namespace holdem::odds
