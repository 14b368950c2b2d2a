#pragma once
// Deal: the next hand of the match, and the opening that every hand shares.
#include <optional>

#include "classic/game_events.h"
#include "opponents/ai_level.h"
#include "settings/settings_store.h"
#include "table/table_state.h"

namespace holdem {

// The Deal button: the next hand, at the level chosen (none keeps the level), or the end of the
// match when the user or every opponent has no cash.
void dealNextHand(TableState& ts, ClassicContext play, SettingsStore& settings,
                  std::optional<AiLevel> level);

// Shuffles and deals, posts the blinds around bigBlind and lets the opponents after the big
// blind answer it and take their turns. The caller has reset the hand's flags.
void dealHand(TableState& ts, ClassicContext play, PositionCode bigBlind);

}  // namespace holdem
