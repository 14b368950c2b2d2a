#pragma once
// The options panel's commands that every rule set runs the same way. Each takes what the user
// chose or typed.
#include <cstdint>
#include <optional>
#include <string_view>

#include "desktop.h"
#include "settings/settings_store.h"
#include "table/table_state.h"

namespace holdem {

// The betting limit's steps: the small bet is twice the step, the big bet four times.
constexpr int kLowestLimitStep = 1;
constexpr int kHighestLimitStep = 5;
constexpr int kFirstLimitStep = kLowestLimitStep;  // a match's start-up
void setLimitStep(TableState& ts, int step);

// The number typed into an options box, or nothing after the message that refuses it.
std::optional<std::int32_t> acceptedOptionValue(Desktop& desktop, std::string_view text);

// Enter beside the initial cash: every seat's cash becomes the value, also during a hand; the
// value set, or nothing after the box that refuses it. Each rule set reports the new cash.
std::optional<std::int32_t> setInitialCash(TableState& ts, Desktop& desktop,
                                           SettingsStore& settings, std::string_view text);
// Enter beside the play-until margin.
void applyPlayUntil(TableState& ts, Desktop& desktop, SettingsStore& settings,
                    std::string_view text);
// An arrow of the betting limit, at its new step; a step outside the range changes nothing.
void applyBettingLimit(TableState& ts, int step);
// An item of the background list (none: -1, changes nothing).
void applyBackground(TableState& ts, Desktop& desktop, SettingsStore& settings, int item);
// An item of the card-back list.
void applyCardBack(TableState& ts, Desktop& desktop, SettingsStore& settings, int item);

}  // namespace holdem
