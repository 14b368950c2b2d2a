/*
 * Passes the typed cash to the shared setter and reports every seat's new cash, or nothing when no
 * value returns.
 */
#include "classic/options.h"

#include "classic/hand.h"

namespace holdem {

void applyInitialCash(TableState& ts, ClassicContext play, SettingsStore& settings,
                      std::string_view text) {
  const auto value = setInitialCash(ts, play.view, settings, text);
  if (!value) return;
  for (int seat = 0; seat < kSeatCount; ++seat) report(play, ts, EventKind::Adjust, seat, *value);
}

}  // namespace holdem
