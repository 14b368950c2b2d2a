#include "opponents/raise_odds.h"

#include <array>
#include <optional>

#include "opponents/rule_table.h"

namespace holdem {

namespace {

struct RaiseRule {
  std::optional<Stage> stage;  // the one stage the rule applies to, or every stage
  Condition when;
  std::int32_t percent;
};

using enum StrengthTest;
using enum BettorTest;
using enum DrawTest;
using enum HintTest;

// clang-format off
// Walked top to bottom; every rule that holds sets the percentage.
//  stage           strength      bettor     draw        hint            p
constexpr std::array<RaiseRule, 20> kRaiseRules{{
    {std::nullopt,   {AnyStrength,   0, AnyBettor, EitherDraw, AnyHint},   15},
    {Stage::PreFlop, {Above,         9, AnyBettor, AnyDraw,    Suited},    20},
    {Stage::PreFlop, {Above,         9, AnyBettor, AnyDraw,    Connected}, 15},
    {Stage::PreFlop, {Above,       100, AnyBettor, AnyDraw,    AnyHint},   35},
    {Stage::PreFlop, {Above,       108, AnyBettor, AnyDraw,    AnyHint},   55},
    {Stage::River,   {Above,       100, AnyBettor, AnyDraw,    AnyHint},    5},
    {Stage::Turn,    {Above,       100, AnyBettor, AnyDraw,    AnyHint},    5},
    {Stage::Flop,    {Above,       100, AnyBettor, AnyDraw,    AnyHint},   10},
    {Stage::River,   {Above,       108, AnyBettor, AnyDraw,    AnyHint},   15},
    {Stage::Turn,    {Above,       108, AnyBettor, AnyDraw,    AnyHint},   20},
    {Stage::Flop,    {Above,       108, AnyBettor, AnyDraw,    AnyHint},   20},
    {Stage::River,   {Above,       200, AnyBettor, AnyDraw,    AnyHint},   30},
    {Stage::Turn,    {Above,       200, AnyBettor, AnyDraw,    AnyHint},   40},
    {Stage::Flop,    {Above,       200, AnyBettor, AnyDraw,    AnyHint},   40},
    {Stage::River,   {Above,       300, AnyBettor, AnyDraw,    AnyHint},   90},
    {Stage::Turn,    {Above,       300, AnyBettor, AnyDraw,    AnyHint},   80},
    {Stage::Flop,    {Above,       300, AnyBettor, AnyDraw,    AnyHint},   80},
    {Stage::River,   {Above,       400, AnyBettor, AnyDraw,    AnyHint},  100},
    {Stage::Turn,    {Above,       400, AnyBettor, AnyDraw,    AnyHint},  100},
    {Stage::Flop,    {Above,       400, AnyBettor, AnyDraw,    AnyHint},  100},
}};
// clang-format on

}  // namespace

std::int32_t raisePercent(Stage stage, const DecisionInputs& in) {
  std::int32_t percent = 0;
  for (const RaiseRule& rule : kRaiseRules)
    if ((!rule.stage || *rule.stage == stage) && holds(in, rule.when)) percent = rule.percent;
  return percent;
}

std::int32_t chooseRaise(const SeatSight& sight, Random& random) {
  const std::int32_t percent = raisePercent(sight.stage, decisionInputs(sight));
  // The roll is taken whatever the percentage.
  if (!rollSucceeds(random.rollPercent(), percent)) return 0;
  return sight.bet;
}

std::int32_t chooseRaise(const TableState& ts, int seat, Random& random) {
  return chooseRaise(opponentInput(ts, seat).sight, random);
}

}  // namespace holdem
