#pragma once
// The steps that begin a match under every rule set: the program's start-up and New game.
#include <string_view>

#include "desktop.h"
#include "settings/settings_store.h"
#include "table/table_state.h"

namespace holdem {

// What every rule set's start-up begins with: Deal off and the hand's actions on, the settings
// loaded (the values read stand even when writing them back fails, which raises), the user's
// betting record and the AI level reset, and the generator seeded from the clock.
void beginStartUp(TableState& ts, Desktop& desktop, SettingsStore& settings);

// What every rule set's New game begins with: the generator re-seeded (even when the question is
// answered No), the question, and every seat's cash set to the initial cash typed. False when the
// answer is No; a text that is not a whole number raises ConversionError.
bool confirmNewMatchCash(TableState& ts, Desktop& desktop, std::string_view initialCashText);

}  // namespace holdem
