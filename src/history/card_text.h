#pragma once
// Cards as text: rank 2-9, T, J, Q, K, A, then suit c, d, h, s ("Ah", "Td"), as hand-history
// files write them; and with suit symbols for the log ("A♥").
#include <optional>
#include <string>
#include <string_view>

#include "table/card.h"

namespace holdem::history {

std::string cardText(Card c);        // "Ah"; "??" for a card that is not a real card
std::string cardSymbolText(Card c);  // "A♥"
std::optional<Card> cardOfText(std::string_view text);

// Cards joined by one blank: "7s 8d 2c".
template <typename Cards>
std::string cardsText(const Cards& cards, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count && i < cards.size(); ++i) {
    if (i > 0) out += ' ';
    out += cardText(cards[i]);
  }
  return out;
}

}  // namespace holdem::history
