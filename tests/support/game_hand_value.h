#pragma once
// The one bridge from the odds module's cards to the game's evaluator, for cross-checks: the
// game's showdown value of seven cards. Only this helper knows the game's evaluator API.
#include <array>

#include "eval/hand_score.h"
#include "odds/cards.h"

namespace holdem::test {

inline int gameHandValue(const std::array<odds::CardIndex, 7>& cards) {
  SevenCards seven{};
  for (std::size_t i = 0; i < seven.size(); ++i)
    seven[i] = {odds::suitOf(cards[i]), odds::rankOf(cards[i])};
  return handValue(scoreStrength(seven, Stage::River));
}

}  // namespace holdem::test
