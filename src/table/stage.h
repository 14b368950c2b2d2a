#pragma once
// The betting stages of a hand, in the order they come.
#include <cstdint>

namespace holdem {

enum class Stage : std::int32_t { PreFlop = 1, Flop, Turn, River, Showdown };

constexpr Stage nextStage(Stage s) { return static_cast<Stage>(static_cast<std::int32_t>(s) + 1); }
constexpr std::int32_t stageNumber(Stage s) { return static_cast<std::int32_t>(s); }

// Pre-flop and on the flop the bet is the small bet; on the turn and the river the big bet.
constexpr bool betsBig(Stage s) { return s >= Stage::Turn; }

// The betting stages after the cards of the flop are shown: the flop, the turn and the river.
constexpr bool isPostFlop(Stage s) { return s >= Stage::Flop && s <= Stage::River; }

// Board cards shown at each stage: none pre-flop, three on the flop, four on the turn, five on
// the river and at the showdown.
constexpr int boardCardsShown(Stage s) {
  switch (s) {
    case Stage::PreFlop:
      return 0;
    case Stage::Flop:
      return 3;
    case Stage::Turn:
      return 4;
    case Stage::River:
    case Stage::Showdown:
      return 5;
  }
  return 0;
}

}  // namespace holdem
