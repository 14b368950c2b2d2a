#pragma once
// The opponents' AI levels, in the order the options panel lists them, and what each means to
// them: how likely a seat answering a bet is to look at the user's hand.
#include <cstdint>
#include <optional>

namespace holdem {

enum class AiLevel : int { Amateur, Expert, Master, Genius };
constexpr int kAiLevelCount = 4;

// The level of an item of the options panel's list; none for an item it does not have.
std::optional<AiLevel> aiLevelOfItem(int item);
// How likely a responding opponent is to look at the user's hand: above this roll it may.
std::int32_t levelThreshold(AiLevel level);
// The level whose threshold this is, as its item number; -1 for a threshold of no level.
std::int32_t aiLevelNumberOf(std::int32_t threshold);

}  // namespace holdem
