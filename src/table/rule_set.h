#pragma once
// The two rule sets a hand can be played under: the classic game's own, and standard fixed-limit
// hold'em (src/standard).
#include <cstdint>
#include <string_view>

namespace holdem {

// Who plays the opponents under the standard rules: the classic routines, the strong opponents,
// or both at one table (Freak, Master, Pinhead and Robot strong, the others classic).
enum class Opponents : std::uint8_t { Classic, Strong, Mixed };

enum class RuleSet : std::uint8_t { Classic, Standard };

// The rule set's name, as the driver's --rules and the hand history spell it.
constexpr std::string_view ruleSetName(RuleSet rules) {
  return rules == RuleSet::Standard ? "standard" : "classic";
}

}  // namespace holdem
