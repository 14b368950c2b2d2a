#pragma once
// The one bridge from the odds module's cards to the game's evaluator, for cross-checks: the
// game's showdown value of seven cards. Only this helper knows the game's evaluator API.
#include <array>

#include "eval/hand_names.h"
#include "eval/score_strength.h"
#include "odds/cards.h"

namespace holdem::test {

inline int gameHandValue(const std::array<odds::CardIndex, 7>& cards) {
  constexpr int kRiverStage = 4;
  thread_local TableState ts;  // only the scratch slots and the stage are read
  ts.stage = kRiverStage;
  for (int i = 0; i < kScratchCardCount; ++i)
    ts.cardSlots[kScratchSlot + i] = {odds::suitOf(cards[i]), odds::rankOf(cards[i])};
  scoreStrength(ts);
  return kHandValueScale * ts.strength + ts.tieBreak;
}

}  // namespace holdem::test
