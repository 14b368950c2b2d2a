#pragma once
// The start of a classic match: the program's start-up and the New game command.
#include <string_view>

#include "classic/game_events.h"
#include "desktop.h"
#include "settings/settings_store.h"
#include "table/table_state.h"

namespace holdem {

// The start-up: the settings, the user's betting record, the seed, a first shuffle that is never
// shown, the betting limit and the first hand. A failed settings write raises SettingsWriteError.
void startUp(TableState& ts, ClassicContext play, SettingsStore& settings);

// The menu command "New game", with the initial cash as typed; a text that is not a whole number
// raises ConversionError once the question is answered Yes. True when the new match has started.
bool startNewMatch(TableState& ts, ClassicContext play, std::string_view initialCashText);

}  // namespace holdem
