#pragma once
// The two rule sets a hand can be played under: the classic game's own, and standard fixed-limit
// hold'em (src/standard).
#include <cstdint>

namespace holdem {

enum class RuleSet : std::uint8_t { Classic, Standard };

}  // namespace holdem
