#pragma once
// The two rule sets a hand can be played under: the classic game's own, and standard fixed-limit
// hold'em (src/standard).
#include <cstdint>
#include <string_view>

namespace holdem {

enum class RuleSet : std::uint8_t { Classic, Standard };

// The rule set's name, as the driver's --rules and the hand history spell it.
constexpr std::string_view ruleSetName(RuleSet rules) {
  return rules == RuleSet::Standard ? "standard" : "classic";
}

}  // namespace holdem
