#include "flow/match.h"

#include <string>

#include "errors.h"
#include "flow/deal.h"
#include "flow/hand.h"
#include "flow/options.h"
#include "settings/integer_reader.h"
#include "settings/startup_load.h"
#include "table/deck.h"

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

void startUp(TableState& ts, ClassicContext play, SettingsStore& settings) {
  beginStartUp(ts, play.view, settings);
  ts.stage = Stage::PreFlop;
  clearHandFlags(ts);
  ts.deck = orderedDeck();
  shuffleAndDeal(ts);  // leaves the deck for the first hand's shuffle
  setLimitStep(ts, kFirstLimitStep);
  ts.stageSeat = kRobotCode;
  ts.blindSeat = kRobotCode;
  report(play, ts, EventKind::MatchStarted);
  dealHand(ts, play, kRobotCode);
}

bool startNewMatch(TableState& ts, ClassicContext play, std::string_view initialCashText) {
  if (!confirmNewMatchCash(ts, play.view, initialCashText)) return false;
  report(play, ts, EventKind::MatchStarted);
  setStatus(ts, You, Status::Blank);
  ts.result = {};
  clearHandFlags(ts);
  ts.stage = Stage::PreFlop;
  ts.stageSeat = kRobotCode;
  ts.blindSeat = kRobotCode;
  offerHandActions(ts);
  clearOpponentAreasAndBoard(ts, play.view);
  // The cards of the second deal are the ones played.
  dealHand(ts, play, kRobotCode);
  shuffleAndDeal(ts);
  drawTable(ts, play.view);
  report(play, ts, EventKind::CardsDealt);
  return true;
}

}  // namespace holdem
