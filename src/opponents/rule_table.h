#pragma once
// Ordered percentage rules over the decision inputs: every rule that holds sets the percentage,
// so the last one that holds wins. Shared by the raise odds and the call odds.
#include <cstdint>
#include <span>

#include "opponents/judgement.h"

namespace holdem {

enum class StrengthTest : std::uint8_t { AnyStrength, Below, Above };  // strength < or > bound
enum class BettorTest : std::uint8_t { AnyBettor, Tight, Loose };      // how the user bets
enum class DrawTest : std::uint8_t {
  AnyDraw,       // not tested
  NoDraw,        // neither draw
  StraightDraw,  // a straight draw, the flush draw not tested
  FlushDraw,     // a flush draw, the straight draw not tested
  EitherDraw,    // one draw or both
};
enum class HintTest : std::uint8_t { AnyHint, Suited, Connected };

// The conditions of one rule; all of them must hold.
struct Condition {
  StrengthTest strength;
  std::int32_t bound;
  BettorTest bettor;
  DrawTest draw;
  HintTest hint;
};

struct PercentRule {
  Condition when;
  std::int32_t percent;
};

bool holds(const DecisionInputs& in, const Condition& when);

// The percentage of the last rule that holds, or 0 when none does.
std::int32_t lastPercent(const DecisionInputs& in, std::span<const PercentRule> rules);

// A chance of percent succeeds when the roll (0-99) is greater than 100 - percent, so on
// percent - 1 of the 100 rolls.
constexpr int kPercentScale = 100;
constexpr bool rollSucceeds(int roll, std::int64_t percent) {
  return roll > kPercentScale - percent;
}

}  // namespace holdem
