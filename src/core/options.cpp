#include "core/options.h"

#include "core/hand_steps.h"
#include "core/option_ranges.h"
#include "settings/ini_keys.h"
#include "settings/integer_reader.h"

namespace holdem {

std::optional<std::int32_t> acceptedOptionValue(Desktop& desktop, std::string_view text) {
  const auto value = parseInteger(text);
  if (!value) {
    desktop.message(kInvalidValueText, kOptionsCaption);
    return std::nullopt;
  }
  if (!isAcceptedOptionValue(*value)) {
    desktop.message(kOffLimitsText, kOptionsCaption);
    return std::nullopt;
  }
  return value;
}

void setLimitStep(TableState& ts, int step) {
  ts.smallBet = 2 * step;
  ts.bigBet = 4 * step;
}

std::optional<std::int32_t> setInitialCash(TableState& ts, Desktop& desktop,
                                           SettingsStore& settings, std::string_view text) {
  const auto value = acceptedOptionValue(desktop, text);
  if (!value) return std::nullopt;
  ts.initialCash = *value;
  desktop.message("New initial cash value confirmation", kOptionsCaption);
  writeSetting(settings, kInitialCashKey, *value);
  // The hand in progress goes on with the new cash.
  ts.cash.fill(*value);
  // An opponent counted out at this hand's deal stays out of it: it was dealt no part in it and
  // outCount already counts it.
  if (ts.phase == HandPhase::HandRuns)
    for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
      if (ts.sitsOut[seat] == 1) ts.folded[seat] = 1;
  return value;
}

void applyPlayUntil(TableState& ts, Desktop& desktop, SettingsStore& settings,
                    std::string_view text) {
  const auto value = acceptedOptionValue(desktop, text);
  if (!value) return;
  ts.untilMargin = *value;
  desktop.message("New until value confirmation", kOptionsCaption);
  writeSetting(settings, kUntilKey, *value);
}

void applyBettingLimit(TableState& ts, int step) {
  if (step < kLowestLimitStep || step > kHighestLimitStep) return;
  setLimitStep(ts, step);
}

void applyBackground(TableState& ts, Desktop& desktop, SettingsStore& settings, int item) {
  if (item < 0) return;
  ts.backgroundIndex = item;
  writeSetting(settings, kBackgroundKey, ts.backgroundIndex);
  desktop.redraw(ts);
}

void applyCardBack(TableState& ts, Desktop& desktop, SettingsStore& settings, int item) {
  if (item == 0) ts.cardBackImage = kCardBackEgypt;
  if (item == 1) ts.cardBackImage = kCardBackPalmTree;
  drawTable(ts, desktop);
  writeSetting(settings, kCardBackKey, ts.cardBackImage);
}

}  // namespace holdem
