#pragma once
// The start of a match: the program's start-up and the New game command.
#include <string_view>

#include "desktop.h"
#include "flow/game_events.h"
#include "settings/settings_store.h"
#include "table/table_state.h"

namespace holdem {

// The start-up: the settings, the user's betting record, the seed, a first shuffle that is never
// shown, the betting limit and the first hand. A failed settings write raises SettingsWriteError.
void startUp(TableState& ts, ClassicContext play, SettingsStore& settings);

// What every rule set's start-up begins with: Deal off and the hand's actions on, the settings
// loaded (the values read stand even when writing them back fails, which raises), the user's
// betting record and the AI level reset, and the generator seeded from the clock.
void beginStartUp(TableState& ts, Desktop& desktop, SettingsStore& settings);

// What every rule set's New game begins with: the generator re-seeded (even when the question is
// answered No), the question, and every seat's cash set to the initial cash typed. False when the
// answer is No; a text that is not a whole number raises ConversionError.
bool confirmNewMatchCash(TableState& ts, Desktop& desktop, std::string_view initialCashText);

// The menu command "New game", with the initial cash as typed; a text that is not a whole number
// raises ConversionError once the question is answered Yes. True when the new match has started.
bool startNewMatch(TableState& ts, ClassicContext play, std::string_view initialCashText);

}  // namespace holdem
