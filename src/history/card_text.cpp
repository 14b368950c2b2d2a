#include "history/card_text.h"

#include <array>

namespace holdem::history {
namespace {

constexpr std::string_view kRankLetters = "23456789TJQKA";
constexpr std::string_view kSuitLetters = "cdhs";  // suits 0-3: clubs, diamonds, hearts, spades
constexpr std::array<std::string_view, kSuitCount> kSuitSymbols{"♣", "♦", "♥", "♠"};

bool isReal(Card c) {
  return c.suit >= 0 && c.suit < kSuitCount && c.rank >= 0 && c.rank < kRankCount;
}

}  // namespace

std::string cardText(Card c) {
  if (!isReal(c)) return "??";
  return {kRankLetters[static_cast<std::size_t>(c.rank)],
          kSuitLetters[static_cast<std::size_t>(c.suit)]};
}

std::string cardSymbolText(Card c) {
  if (!isReal(c)) return "??";
  std::string out;
  out.reserve(4);
  out.push_back(kRankLetters[static_cast<std::size_t>(c.rank)]);
  out.append(kSuitSymbols[static_cast<std::size_t>(c.suit)]);
  return out;
}

std::optional<Card> cardOfText(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const auto rank = kRankLetters.find(text[0]);
  const auto suit = kSuitLetters.find(text[1]);
  if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
  return Card{static_cast<std::int32_t>(suit), static_cast<std::int32_t>(rank)};
}

}  // namespace holdem::history
