#include "flow/options.h"

#include <optional>

#include "flow/hand.h"
#include "settings/ini_keys.h"
#include "settings/integer_reader.h"

namespace holdem {

namespace {

// The range a value typed into an options box must lie in.
constexpr std::int32_t kLowestAccepted = 100;
constexpr std::int32_t kHighestAccepted = 1000000;
constexpr const char* kCaption = "Options";

// The value of an options box, or nothing after the message that refuses it.
std::optional<std::int32_t> acceptedValue(Desktop& desktop, std::string_view text) {
  const auto value = parseInteger(text);
  if (!value) {
    desktop.message("Invalid value", kCaption);
    return std::nullopt;
  }
  if (*value < kLowestAccepted || *value > kHighestAccepted) {
    desktop.message("the value is off limits", kCaption);
    return std::nullopt;
  }
  return value;
}

}  // namespace

void setLimitStep(TableState& ts, int step) {
  ts.smallBet = 2 * step;
  ts.bigBet = 4 * step;
}

void applyInitialCash(TableState& ts, Desktop& desktop, SettingsStore& settings,
                      std::string_view text) {
  const auto value = acceptedValue(desktop, text);
  if (!value) return;
  ts.initialCash = *value;
  desktop.message("New initial cash value confirmation", kCaption);
  writeSetting(settings, kInitialCashKey, *value);
  // The hand in progress goes on with the new cash.
  ts.cash.fill(*value);
  for (int seat = 0; seat < kSeatCount; ++seat)
    report(desktop, ts, EventKind::Adjust, seat, *value);
  // An opponent counted out at this hand's deal stays out of it: it was dealt no part in it and
  // outCount already counts it.
  if (ts.actions.checkOrCall)
    for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
      if (ts.sitsOut[seat] == 1) ts.folded[seat] = 1;
}

void applyPlayUntil(TableState& ts, Desktop& desktop, SettingsStore& settings,
                    std::string_view text) {
  const auto value = acceptedValue(desktop, text);
  if (!value) return;
  ts.untilMargin = *value;
  desktop.message("New until value confirmation", kCaption);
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
