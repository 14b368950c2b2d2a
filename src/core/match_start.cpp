#include "core/match_start.h"

#include <string>

#include "core/hand_steps.h"
#include "errors.h"
#include "opponents/ai_level.h"
#include "settings/integer_reader.h"
#include "settings/startup_load.h"

namespace holdem {

namespace {

void takeStartupSettings(TableState& ts, const StartupSettings& loaded) {
  ts.backgroundIndex = loaded.background;
  for (int seat = 0; seat < kSeatCount; ++seat) ts.cash[seat] = loaded.cash[seat];
  ts.untilMargin = loaded.untilMargin;
  ts.initialCash = loaded.initialCash;
  ts.cardBackImage = loaded.cardBack;
}

}  // namespace

void beginStartUp(TableState& ts, Desktop& desktop, SettingsStore& settings) {
  ts.potPaid = 0;
  offerHandActions(ts);
  StartupSettings loaded;
  try {
    loadStartupSettings(settings, loaded);
  } catch (...) {
    takeStartupSettings(ts, loaded);
    throw;
  }
  takeStartupSettings(ts, loaded);
  ts.userBetTotal = 0;
  ts.handsDealt = 0;
  ts.looseBettor = 1;  // until the user has bet, the opponents take the user for loose
  ts.levelThreshold = levelThreshold(AiLevel::Amateur);
  ts.random.seed(desktop.now());
}

bool confirmNewMatchCash(TableState& ts, Desktop& desktop, std::string_view initialCashText) {
  ts.random.seed(desktop.now());
  if (!desktop.confirm("Are you sure?", "New game")) return false;
  // The options panel's range test does not apply here.
  const auto money = parseInteger(initialCashText);
  if (!money) throw ConversionError(std::string(initialCashText));
  ts.cash.fill(*money);
  ts.initialCash = *money;
  return true;
}

}  // namespace holdem
