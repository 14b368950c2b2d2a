/*
 * Holds the classic table and hands each command to the free function that plays it, along with a
 * context made of the window and the event translator. What the handlers report passes through
 * that translator to the match's listeners, while the queries read the same table. The constructor
 * may take over a table from another match, so it resets what belongs to the rule set.
 */
#include "classic/classic_match.h"

#include "classic/bet_amounts.h"
#include "classic/deal.h"
#include "classic/match.h"
#include "classic/options.h"
#include "classic/user_actions.h"

namespace holdem {

ClassicMatch::ClassicMatch(Desktop& view, EventHub& events, const TableState& from, bool handRuns)
    : ts_(from), view_(view), events_(events) {
  // The copied state can come from a match under other rules, so its rule set and button are
  // overwritten.
  ts_.rules = RuleSet::Classic;
  ts_.button = 0;
  // The translator must know of the running hand and its cash; otherwise the next match start
  // would find no open hand and never tell it as abandoned.
  if (handRuns) {
    ts_.phase = HandPhase::HandRuns;
    events_.takeOverOpenHand(from.cash);
  }
}

bool ClassicMatch::handRuns() const { return ts_.phase == HandPhase::HandRuns; }
// Between commands a classic hand waits only for the user.
int ClassicMatch::seatToAct() const { return handRuns() ? You : kNoSeat; }
bool ClassicMatch::matchOver() const { return ts_.phase == HandPhase::MatchOver; }

// The qualifier reaches the free function, which this member's name would otherwise hide.
void ClassicMatch::startUp(SettingsStore& settings) { holdem::startUp(ts_, play(), settings); }

void ClassicMatch::deal(SettingsStore& settings, std::optional<AiLevel> level) {
  dealNextHand(ts_, play(), settings, level);
}

void ClassicMatch::checkOrCall() { userCheckOrCall(ts_, play()); }
void ClassicMatch::raise() { userRaise(ts_, play()); }
void ClassicMatch::fold() { userFold(ts_, play()); }

// False means the new cash was not confirmed, and then no match start is reported.
bool ClassicMatch::newMatch(std::string_view initialCashText) {
  return startNewMatch(ts_, play(), initialCashText);
}

void ClassicMatch::applyInitialCash(SettingsStore& settings, std::string_view text) {
  holdem::applyInitialCash(ts_, play(), settings, text);
}
void ClassicMatch::applyPlayUntil(SettingsStore& settings, std::string_view text) {
  holdem::applyPlayUntil(ts_, view_, settings, text);
}
void ClassicMatch::applyBettingLimit(int step) { holdem::applyBettingLimit(ts_, step); }
void ClassicMatch::applyBackground(SettingsStore& settings, int item) {
  holdem::applyBackground(ts_, view_, settings, item);
}
void ClassicMatch::applyCardBack(SettingsStore& settings, int item) {
  holdem::applyCardBack(ts_, view_, settings, item);
}

MatchTexts ClassicMatch::texts() const {
  MatchTexts texts;
  texts.table = tableTexts(ts_);
  return texts;
}

std::optional<OddsSpot> ClassicMatch::oddsSpot() const { return holdem::oddsSpot(ts_); }

ButtonTips ClassicMatch::buttonTips() const { return classicButtonTips(ts_); }

// The classic invariants, and Raise offered during a hand unless a raise waits for the user.
bool ClassicMatch::invariantsHold() const {
  const UserActions& a = ts_.actions;
  return stateIsOk(ts_) && !(a.checkOrCall && !a.raise && waitingRaiser(ts_) == 0);
}

}  // namespace holdem
