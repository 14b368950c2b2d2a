#include "flow/options.h"

#include "core/option_ranges.h"
#include "core/options.h"
#include "flow/hand.h"
#include "settings/ini_keys.h"

namespace holdem {

void applyInitialCash(TableState& ts, Desktop& desktop, SettingsStore& settings,
                      std::string_view text) {
  const auto value = acceptedOptionValue(desktop, text);
  if (!value) return;
  ts.initialCash = *value;
  desktop.message("New initial cash value confirmation", kOptionsCaption);
  writeSetting(settings, kInitialCashKey, *value);
  // The hand in progress goes on with the new cash.
  ts.cash.fill(*value);
  for (int seat = 0; seat < kSeatCount; ++seat)
    report(desktop, ts, EventKind::Adjust, seat, *value);
  // An opponent counted out at this hand's deal stays out of it: it was dealt no part in it and
  // outCount already counts it.
  if (ts.phase == HandPhase::HandRuns)
    for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
      if (ts.sitsOut[seat] == 1) ts.folded[seat] = 1;
}

}  // namespace holdem
