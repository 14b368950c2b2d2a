#pragma once
// The handlers of the standard rule set: what the window's buttons and menu and the driver's
// commands run when a match is played under the standard fixed-limit rules. The options that
// work the same under both rule sets (play until, betting limit, background, card back) are the
// shared ones (core/options.h) run on st.table.
#include <optional>
#include <string_view>

#include "opponents/ai_level.h"
#include "settings/settings_store.h"
#include "standard/standard_outputs.h"
#include "standard/standard_table.h"

namespace holdem::standard {

// The start-up: the settings, the seed, the betting limit and the first hand, as the classic
// start-up reads them. A failed settings write raises SettingsWriteError.
void startUp(StandardTable& st, StandardOutputs out, SettingsStore& settings);

// New game, with the initial cash as typed (ConversionError when it is not a whole number). True
// when the new match has started.
bool startNewMatch(StandardTable& st, StandardOutputs out, std::string_view initialCashText);

// Deal: the next hand, or the end of the match.
void dealNextHand(StandardTable& st, StandardOutputs out, SettingsStore& settings,
                  std::optional<AiLevel> level);

// Shuffles and deals, moves the button, posts the blinds and runs the betting to the user; with
// fewer than two seats holding chips it deals nothing and ends the match.
void dealHand(StandardTable& st, StandardOutputs out);

// The user's turn: Check/Call, Bet/Raise and Fold.
void userCheckOrCall(StandardTable& st, StandardOutputs out);
void userBetOrRaise(StandardTable& st, StandardOutputs out);
void userFold(StandardTable& st, StandardOutputs out);

// An arrow of the betting limit, at its new step: between hands at once, during a hand from the
// next deal, since the hand was dealt at its limit. A step outside the range changes nothing.
void applyBettingLimit(StandardTable& st, int step);

// Enter beside the initial cash: between hands every seat's cash becomes the value at once, as in
// the classic game; during a hand it does so when the next hand is dealt.
void applyInitialCash(StandardTable& st, StandardOutputs out, SettingsStore& settings,
                      std::string_view text);

}  // namespace holdem::standard
