#include "opponents/rule_table.h"

namespace holdem {

namespace {

bool strengthHolds(const DecisionInputs& in, const Condition& when) {
  switch (when.strength) {
    case StrengthTest::AnyStrength:
      return true;
    case StrengthTest::Below:
      return in.hand.strength < when.bound;
    case StrengthTest::Above:
      return in.hand.strength > when.bound;
  }
  return false;
}

bool bettorHolds(const DecisionInputs& in, BettorTest test) {
  switch (test) {
    case BettorTest::AnyBettor:
      return true;
    case BettorTest::Tight:
      return !in.looseBettor;
    case BettorTest::Loose:
      return in.looseBettor;
  }
  return false;
}

bool drawHolds(const HandScore& hand, DrawTest test) {
  switch (test) {
    case DrawTest::AnyDraw:
      return true;
    case DrawTest::NoDraw:
      return !hand.straightDraw && !hand.flushDraw;
    case DrawTest::StraightDraw:
      return hand.straightDraw;
    case DrawTest::FlushDraw:
      return hand.flushDraw;
    case DrawTest::EitherDraw:
      return hand.straightDraw || hand.flushDraw;
  }
  return false;
}

bool hintHolds(const HandScore& hand, HintTest test) {
  switch (test) {
    case HintTest::AnyHint:
      return true;
    case HintTest::Suited:
      return hand.suited;
    case HintTest::Connected:
      return hand.connected;
  }
  return false;
}

}  // namespace

bool holds(const DecisionInputs& in, const Condition& when) {
  return strengthHolds(in, when) && bettorHolds(in, when.bettor) && drawHolds(in.hand, when.draw) &&
         hintHolds(in.hand, when.hint);
}

std::int32_t lastPercent(const DecisionInputs& in, std::span<const PercentRule> rules) {
  std::int32_t percent = 0;
  for (const PercentRule& rule : rules)
    if (holds(in, rule.when)) percent = rule.percent;
  return percent;
}

}  // namespace holdem
