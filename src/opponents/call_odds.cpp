#include <array>
#include <span>

#include "opponents/respond.h"
#include "opponents/rule_table.h"

namespace holdem {

namespace {

using enum StrengthTest;
using enum BettorTest;
using enum DrawTest;
using enum HintTest;

// Subtracted from the table's fold percentage before toCall is added.
constexpr std::int64_t kCallOffset = 20;

// clang-format off
// Fold percentages, walked top to bottom; every rule that holds sets the percentage.
//                                        strength      bettor     draw          hint            p
constexpr std::array<PercentRule, 5> kPreFlop{{
    {{Below, 100, AnyBettor, AnyDraw,      AnyHint},   100},
    {{Above,   7, AnyBettor, AnyDraw,      Suited},     10},
    {{Above,   7, AnyBettor, AnyDraw,      Connected},  10},
    {{Above,   8, AnyBettor, AnyDraw,      AnyHint},    50},
    {{Above, 100, AnyBettor, AnyDraw,      AnyHint},     0},
}};

constexpr std::array<PercentRule, 13> kFlop{{
    {{Below, 200, Tight,     NoDraw,       AnyHint},    30},
    {{Below, 108, Tight,     NoDraw,       AnyHint},    60},
    {{Below, 200, Loose,     NoDraw,       AnyHint},    10},
    {{Below, 108, Loose,     NoDraw,       AnyHint},    50},
    {{Below, 100, AnyBettor, NoDraw,       AnyHint},   100},
    {{Below, 200, Loose,     StraightDraw, AnyHint},     0},
    {{Below, 200, Loose,     FlushDraw,    AnyHint},     0},
    {{Below, 108, Loose,     StraightDraw, AnyHint},    10},
    {{Below, 108, Loose,     FlushDraw,    AnyHint},    10},
    {{Below, 200, Tight,     StraightDraw, AnyHint},     5},
    {{Below, 200, Tight,     FlushDraw,    AnyHint},     5},
    {{Below, 108, Tight,     StraightDraw, AnyHint},    20},
    {{Below, 108, Tight,     FlushDraw,    AnyHint},    20},
}};

constexpr std::array<PercentRule, 17> kTurn{{
    {{Below, 300, Tight,     NoDraw,       AnyHint},     0},
    {{Below, 200, Tight,     NoDraw,       AnyHint},    10},
    {{Below, 108, Tight,     NoDraw,       AnyHint},    50},
    {{Below, 300, Loose,     NoDraw,       AnyHint},     0},
    {{Below, 200, Loose,     NoDraw,       AnyHint},    10},
    {{Below, 108, Loose,     NoDraw,       AnyHint},    20},
    {{Below, 100, Loose,     NoDraw,       AnyHint},    60},
    {{Below, 200, Loose,     StraightDraw, AnyHint},     0},
    {{Below, 200, Loose,     FlushDraw,    AnyHint},     0},
    {{Below, 108, Loose,     StraightDraw, AnyHint},     5},
    {{Below, 108, Loose,     FlushDraw,    AnyHint},     5},
    {{Below, 300, Tight,     StraightDraw, AnyHint},     5},
    {{Below, 300, Tight,     FlushDraw,    AnyHint},     5},
    {{Below, 200, Tight,     StraightDraw, AnyHint},    10},
    {{Below, 200, Tight,     FlushDraw,    AnyHint},    10},
    {{Below, 108, Tight,     StraightDraw, AnyHint},    30},
    {{Below, 108, Tight,     FlushDraw,    AnyHint},    30},
}};

// The river, and the same rules at the showdown stage.
constexpr std::array<PercentRule, 6> kRiver{{
    {{Below, 300, Tight,     AnyDraw,      AnyHint},     0},
    {{Below, 200, Tight,     AnyDraw,      AnyHint},    10},
    {{Below, 300, Loose,     AnyDraw,      AnyHint},     0},
    {{Below, 200, Loose,     AnyDraw,      AnyHint},     0},
    {{Below, 108, AnyBettor, AnyDraw,      AnyHint},    90},
    {{Below, 100, AnyBettor, AnyDraw,      AnyHint},   100},
}};
// clang-format on

std::span<const PercentRule> rulesOfStage(Stage stage) {
  switch (stage) {
    case Stage::PreFlop:
      return kPreFlop;
    case Stage::Flop:
      return kFlop;
    case Stage::Turn:
      return kTurn;
    case Stage::River:
    case Stage::Showdown:
      return kRiver;
  }
  return {};
}

}  // namespace

bool callOddsSayCall(const SeatSight& sight, const DecisionInputs& in, Random& random) {
  // In 64 bits: toCall may be any value a settings file allows.
  const std::int64_t percent =
      std::int64_t{lastPercent(in, rulesOfStage(sight.stage))} - kCallOffset + sight.toCall;
  return !rollSucceeds(random.rollPercent(), percent);
}

}  // namespace holdem
