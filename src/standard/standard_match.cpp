/*
 * Carries each command to the standard rules' handlers, which change st_, and copies the outcome
 * into the picture when the command ends. The commands here pass through run, so the picture
 * follows the table even when a handler throws; the queries read st_ and change nothing. The
 * window draws the picture only once its shown flag is set, which a match adopted by New game gets
 * from repaint.
 */
#include "standard/standard_match.h"

#include "core/options.h"
#include "standard/button_tips.h"
#include "standard/standard_game.h"
#include "standard/standard_texts.h"
#include "standard/standard_view.h"

namespace holdem {

ButtonTips StandardMatch::buttonTips() const { return standard::standardButtonTips(st_); }

StandardMatch::StandardMatch(Desktop& view, EventHub& events, Opponents opponents)
    : nextOpponents_(opponents), picture_{{}, true}, view_(view), events_(events) {
  standard::seatOpponents(st_, opponents);
}

StandardMatch::StandardMatch(Desktop& view, EventHub& events, const TableState& from, bool handRuns,
                             Opponents opponents)
    : nextOpponents_(opponents), picture_{from, false}, view_(view), events_(events) {
  standard::seatOpponents(st_, opponents);
  // Only the TableState is taken over; the strong seats set just above lie outside it and survive
  // this assignment.
  st_.table = from;
  // New game tells the hand of the match before as abandoned.
  st_.table.phase = handRuns ? HandPhase::HandRuns : HandPhase::BetweenHands;
}

bool StandardMatch::handRuns() const { return standard::handRuns(st_); }
int StandardMatch::seatToAct() const { return standard::handRuns(st_) ? st_.toAct : kNoSeat; }
bool StandardMatch::matchOver() const { return st_.table.phase == HandPhase::MatchOver; }

void StandardMatch::repaint() {
  picture_.shown = true;
  refresh();
}

// The guard's destructor runs after command() has produced its return value, or while an exception
// such as SettingsWriteError unwinds, so both ways out repaint.
template <typename Command>
auto StandardMatch::run(Command command) {
  struct RepaintAtEnd {
    StandardMatch& match;
    ~RepaintAtEnd() { match.refresh(); }
  } atEnd{*this};
  return command();
}

void StandardMatch::startUp(SettingsStore& settings) {
  run([&] { standard::startUp(st_, out(), settings); });
}

void StandardMatch::deal(SettingsStore& settings, std::optional<AiLevel> level) {
  run([&] { standard::dealNextHand(st_, out(), settings, level); });
}

void StandardMatch::checkOrCall() {
  run([&] { standard::userCheckOrCall(st_, out()); });
}
void StandardMatch::raise() {
  run([&] { standard::userBetOrRaise(st_, out()); });
}
void StandardMatch::fold() {
  run([&] { standard::userFold(st_, out()); });
}

// The opponents chosen sit down when a new match does start; until then the match in play keeps
// its own.
bool StandardMatch::newMatch(std::string_view initialCashText) {
  // Seats are swapped before the handler runs, so a hand it deals already has the new opponents.
  // The guard copies the old seats first and puts them back when the handler returns false or
  // throws, as on a ConversionError. run repaints before that restore, which does no harm: the
  // picture holds only the TableState, not strongSeat.
  struct KeepSeatsUnlessStarted {
    standard::StandardTable& st;
    std::array<bool, kSeatCount> seated;
    bool started = false;
    ~KeepSeatsUnlessStarted() {
      if (!started) st.strongSeat = seated;
    }
  } keep{st_, st_.strongSeat};
  standard::seatOpponents(st_, nextOpponents_);
  keep.started = run([&] { return standard::startNewMatch(st_, out(), initialCashText); });
  return keep.started;
}

void StandardMatch::applyInitialCash(SettingsStore& settings, std::string_view text) {
  run([&] { standard::applyInitialCash(st_, out(), settings, text); });
}
void StandardMatch::applyPlayUntil(SettingsStore& settings, std::string_view text) {
  run([&] {
    refresh();  // the box is shown over the picture as it stands
    // The holdem:: qualifier reaches the shared function; the bare name would find this member
    // instead.
    holdem::applyPlayUntil(st_.table, view_, settings, text);
  });
}
void StandardMatch::applyBettingLimit(int step) {
  run([&] { standard::applyBettingLimit(st_, step); });
}
void StandardMatch::applyBackground(SettingsStore& settings, int item) {
  run([&] { holdem::applyBackground(st_.table, view_, settings, item); });
}
void StandardMatch::applyCardBack(SettingsStore& settings, int item) {
  run([&] { holdem::applyCardBack(st_.table, view_, settings, item); });
}

MatchTexts StandardMatch::texts() const {
  const standard::StandardTexts t = standard::standardTexts(st_);
  return {t.table, true, t.roundBet, t.dealer, t.toAct};
}

std::optional<BettingFigures> StandardMatch::betting() const {
  BettingFigures f;
  f.button = st_.button;
  f.toAct = seatToAct();
  f.currentBet = st_.currentBet;
  f.bets = st_.bets;
  f.roundBet = st_.roundBet;
  f.handBet = st_.handBet;
  for (int seat = 0; seat < kSeatCount; ++seat) f.inHand[seat] = st_.inHand[seat] == 1;
  f.won = st_.won;
  f.pots = st_.pots;
  return f;
}

std::optional<OddsSpot> StandardMatch::oddsSpot() const { return standard::oddsSpot(st_); }

// The standard invariants, and the user's actions offered only on the user's turn.
bool StandardMatch::invariantsHold() const {
  // Between hands seatToAct gives kNoSeat, so a Check/Call still offered then fails the check as
  // well.
  const bool offered = st_.table.actions.checkOrCall;
  return standard::standardStateIsOk(st_) && (!offered || seatToAct() == You);
}

}  // namespace holdem
