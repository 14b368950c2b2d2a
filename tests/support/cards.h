#pragma once
// Cards written as text for tests: "As" is the Ace of spades, "Td" the Ten of diamonds, a bare
// negative number such as "-45" the placeholder of that value (unseenCard).
#include <array>
#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "table/card.h"

namespace holdem::testing {

constexpr std::string_view kRankLetters = "23456789TJQKA";
constexpr std::string_view kSuitLetters = "cdhs";  // clubs 0, diamonds 1, hearts 2, spades 3

inline Card card(std::string_view text) {
  if (!text.empty() && text[0] == '-') return unseenCard(std::stoi(std::string(text)));
  if (text.size() != 2) throw std::invalid_argument("bad card " + std::string(text));
  const auto rank = kRankLetters.find(text[0]);
  const auto suit = kSuitLetters.find(text[1]);
  if (rank == std::string_view::npos || suit == std::string_view::npos)
    throw std::invalid_argument("bad card " + std::string(text));
  return {static_cast<int>(suit), static_cast<int>(rank)};
}

// Cards separated by blanks: "Kh Qd 7c".
inline std::vector<Card> cards(std::string_view text) {
  std::vector<Card> out;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) out.push_back(card(word));
  return out;
}

// Exactly N cards.
template <std::size_t N>
std::array<Card, N> cardArray(std::string_view text) {
  const auto all = cards(text);
  if (all.size() != N)
    throw std::invalid_argument("need " + std::to_string(N) + " cards: " + std::string(text));
  std::array<Card, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = all[i];
  return out;
}

inline HoleCards holeCards(std::string_view text) { return cardArray<kHoleCardCount>(text); }
inline Board boardCards(std::string_view text) { return cardArray<kBoardCardCount>(text); }
// Two hole cards, then the five board cards: the evaluator's input.
inline std::array<Card, kSevenCards> sevenCards(std::string_view text) {
  return cardArray<kSevenCards>(text);
}

// The text of real cards, as card() reads it; placeholders as their value.
inline std::string cardText(Card c) {
  if (c.rank < 0 || c.rank >= kRankCount || c.suit < 0 || c.suit >= kSuitCount)
    return std::to_string(c.rank);
  return {kRankLetters[static_cast<std::size_t>(c.rank)],
          kSuitLetters[static_cast<std::size_t>(c.suit)]};
}

template <typename Cards>
std::string cardsText(const Cards& some) {
  std::string out;
  for (const Card& c : some) {
    if (!out.empty()) out += ' ';
    out += cardText(c);
  }
  return out;
}

}  // namespace holdem::testing
