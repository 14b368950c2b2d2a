#pragma once
// Deal: the next hand of the match, and the opening that every hand shares.
#include <optional>

#include "desktop.h"
#include "settings/settings_store.h"
#include "table/table_state.h"

namespace holdem {

// The AI levels, in the order the options panel lists them.
enum class AiLevel : int { Amateur, Expert, Master, Genius };
constexpr int kAiLevelCount = 4;
// The level of an item of the options panel's list; none for an item it does not have.
std::optional<AiLevel> aiLevelOfItem(int item);
// How likely a responding opponent is to look at the user's hand: above this roll it may.
std::int32_t levelThreshold(AiLevel level);
// The level whose threshold this is, as its item number; -1 for a threshold of no level.
std::int32_t aiLevelNumberOf(std::int32_t threshold);

// The Deal button: the next hand, at the level chosen (none keeps the level), or the end of the
// match when the user or every opponent has no cash.
void dealNextHand(TableState& ts, Desktop& desktop, SettingsStore& settings,
                  std::optional<AiLevel> level);

// Shuffles and deals, posts the blinds around bigBlind and lets the opponents after the big
// blind answer it and take their turns. The caller has reset the hand's flags.
void dealHand(TableState& ts, Desktop& desktop, PositionCode bigBlind);

}  // namespace holdem
