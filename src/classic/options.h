#pragma once
// The classic game's own options command; the ones every rule set shares are core/options.h.
#include <string_view>

#include "classic/game_events.h"
#include "core/options.h"
#include "settings/settings_store.h"
#include "table/table_state.h"

namespace holdem {

// Enter beside the initial cash: every seat's cash becomes the value, also during a hand, and is
// reported.
void applyInitialCash(TableState& ts, ClassicContext play, SettingsStore& settings,
                      std::string_view text);

}  // namespace holdem
