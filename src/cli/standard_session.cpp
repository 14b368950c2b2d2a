/*
 * Maps the text commands of a standard table onto its handlers and writes the table as one line of
 * JSON. A command is tested first against its argument and, for deal, check, raise and fold,
 * against the actions the table offers. A refused command gets an ignored line and no handler
 * runs; an accepted one runs inside dispatch, and the state line is built afterwards, so it shows
 * the result.
 */
#include "cli/standard_session.h"

#include "cli/json.h"
#include "flow/deal.h"
#include "standard/standard_game.h"
#include "standard/standard_texts.h"

namespace holdem::cli {

namespace {

// Writes one number per seat in seat order, with value turning each element into something
// std::to_string accepts. The leading comma means a field must already stand before it: seats
// holding 0, 10, 20 under roundBet begin ,"roundBet":[0,10,20.
template <typename T, typename Value>
void appendSeats(std::string& out, std::string_view name, const std::array<T, kSeatCount>& seats,
                 Value value) {
  out += ",\"";
  out += name;
  out += "\":[";
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (seat) out += ',';
    out += std::to_string(value(seats[seat]));
  }
  out += ']';
}

// The name goes out unescaped, so it has to be a plain literal without quotes or backslashes.
void appendNumber(std::string& out, std::string_view name, std::int64_t value) {
  out += ",\"";
  out += name;
  out += "\":" + std::to_string(value);
}

void appendText(std::string& out, std::string_view name, std::string_view text) {
  out += ",\"";
  out += name;
  out += "\":";
  appendJsonString(out, text);
}

using StandardAction = void (*)(standard::StandardTable&, Desktop&);

// The four arguments are judged before dispatch, so enabled is the state the user saw, not the one
// the handler leaves. These commands take no argument, and any text after them refuses the click.
std::string click(Session& s, std::string_view cmd, std::string_view arg, bool enabled,
                  StandardAction action) {
  if (!arg.empty() || !enabled) return ignoredLine(cmd);
  dispatch(s, [&] { action(s.standard, s.desktop); });
  return stateLine(s, cmd);
}

}  // namespace

std::string standardStateLine(const Session& s, std::string_view cmd) {
  const standard::StandardTable& st = s.standard;
  const standard::StandardTexts texts = standard::standardTexts(st);
  std::string out = tableLine(s, st.table, texts.table, cmd);
  // The helpers below each start with a comma, so the object is reopened here and closed again by
  // the last append.
  out.pop_back();  // the closing brace
  appendText(out, "rules", "standard");
  appendNumber(out, "button", st.button);
  // Between hands nobody is to act, whatever seat st.toAct still holds.
  appendNumber(out, "toAct", st.handRuns ? st.toAct : standard::kNobody);
  appendNumber(out, "currentBet", st.currentBet);
  appendNumber(out, "bets", st.bets);
  appendSeats(out, "roundBet", st.roundBet, [](std::int32_t v) { return v; });
  appendSeats(out, "handBet", st.handBet, [](std::int32_t v) { return v; });
  appendSeats(out, "inHand", st.inHand, [](Flag v) { return int{v}; });
  appendSeats(out, "won", st.won, [](std::int32_t v) { return v; });
  appendNumber(out, "pots", st.pots);
  appendText(out, "callCaption", texts.table.checkOrCall.caption);
  appendText(out, "raiseCaption", texts.table.raise.caption);
  out += '}';
  return out;
}

std::optional<std::string> runStandardCommand(Session& s, std::string_view cmd,
                                              std::string_view arg) {
  standard::StandardTable& st = s.standard;
  const UserActions& a = st.table.actions;
  if (cmd == "deal") {
    // Deal has its own branch because its handler also needs the settings and the level, which is
    // read from the controls at this moment.
    if (!arg.empty() || !a.deal) return ignoredLine(cmd);
    dispatch(s, [&] {
      standard::dealNextHand(st, s.desktop, s.settings, aiLevelOfItem(s.controls.levelItem));
    });
    return stateLine(s, cmd);
  }
  if (cmd == "check") return click(s, cmd, arg, a.checkOrCall, standard::userCheckOrCall);
  if (cmd == "raise") return click(s, cmd, arg, a.raise, standard::userBetOrRaise);
  if (cmd == "fold") return click(s, cmd, arg, a.fold, standard::userFold);
  if (cmd == "newgame") {
    // The argument is the reply to the handler's question, so it must be exactly yes or no. It is
    // stored before dispatch, where a question asked by the handler can find it; a no still runs
    // the handler.
    if (arg != "yes" && arg != "no") return ignoredLine(cmd);
    s.desktop.answer = arg == "yes";
    dispatch(s, [&] { standard::startNewMatch(st, s.desktop, s.controls.initialCashText); });
    return stateLine(s, cmd);
  }
  if (cmd == "enter") {
    if (!arg.empty()) return ignoredLine(cmd);
    dispatch(s, [&] {
      standard::applyInitialCash(st, s.desktop, s.settings, s.controls.initialCashText);
    });
    return stateLine(s, cmd);
  }
  // Nothing returned means the command is not handled here, which differs from an ignored line for
  // a known command that was refused.
  return std::nullopt;
}

}  // namespace holdem::cli
