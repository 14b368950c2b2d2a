#include "cli/session.h"

#include <array>
#include <functional>

#include "cli/json.h"
#include "flow/options.h"
#include "match/make_match.h"
#include "present/options_shown.h"
#include "settings/integer_reader.h"

namespace holdem::cli {

namespace {

template <typename T, std::size_t N, typename Format>
void appendArray(std::string& out, const std::array<T, N>& values, Format format) {
  out += '[';
  for (std::size_t i = 0; i < N; ++i) {
    if (i) out += ',';
    format(out, values[i]);
  }
  out += ']';
}

void appendInt(std::string& out, std::int64_t v) { out += std::to_string(v); }

void appendCard(std::string& out, const Card& c) {
  out += '[' + std::to_string(c.suit) + ',' + std::to_string(c.rank) + ']';
}

void appendField(std::string& out, std::string_view name) {
  out += ",\"";
  out += name;
  out += "\":";
}

// The first word of a line and the rest after the first blank, kept verbatim.
std::pair<std::string_view, std::string_view> splitCommand(std::string_view line) {
  const auto blank = line.find(' ');
  if (blank == std::string_view::npos) return {line, {}};
  return {line.substr(0, blank), line.substr(blank + 1)};
}

// A small item number argument, or -1.
int itemArgument(std::string_view arg, int items) {
  const auto value = parseInteger(arg);
  return value && *value >= 0 && *value < items ? *value : -1;
}

using Command = void (Match::*)();

// Runs a button's command when the button is enabled; the buttons take no argument.
std::string clickButton(Session& s, std::string_view cmd, std::string_view arg, bool enabled,
                        Command command) {
  if (!arg.empty() || !enabled) return ignoredLine(cmd);
  dispatch(s, [&] { (*s.match.*command)(); });
  return stateLine(s, cmd);
}

template <typename T, typename Value>
void appendSeats(std::string& out, std::string_view name, const std::array<T, kSeatCount>& seats,
                 Value value) {
  appendField(out, name);
  appendArray(out, seats, [&value](std::string& o, const T& v) { appendInt(o, value(v)); });
}

// The fields of a table that keeps the betting of each round, after the classic ones.
void appendBetting(std::string& out, RuleSet rules, const BettingFigures& b,
                   const MatchTexts& texts) {
  appendField(out, "rules");
  appendJsonString(out, ruleSetName(rules));
  for (auto [name, value] :
       std::initializer_list<std::pair<const char*, std::int64_t>>{{"button", b.button},
                                                                   {"toAct", b.toAct},
                                                                   {"currentBet", b.currentBet},
                                                                   {"bets", b.bets}}) {
    appendField(out, name);
    appendInt(out, value);
  }
  appendSeats(out, "roundBet", b.roundBet, [](std::int32_t v) { return v; });
  appendSeats(out, "handBet", b.handBet, [](std::int32_t v) { return v; });
  appendSeats(out, "inHand", b.inHand, [](bool v) { return v ? 1 : 0; });
  appendSeats(out, "won", b.won, [](std::int32_t v) { return v; });
  appendField(out, "pots");
  appendInt(out, b.pots);
  appendField(out, "callCaption");
  appendJsonString(out, texts.table.checkOrCall.caption);
  appendField(out, "raiseCaption");
  appendJsonString(out, texts.table.raise.caption);
}

}  // namespace

std::string ignoredLine(std::string_view cmd) {
  std::string out = "{\"cmd\":";
  appendJsonString(out, cmd);
  out += ",\"ignored\":true}";
  return out;
}

Session::Session(SettingsStore& store, std::optional<std::uint32_t> fixedClock, RuleSet rules,
                 Opponents opponents)
    : desktop(fixedClock), match(makeMatch(rules, desktop, opponents)), settings(store) {}

bool startSession(Session& s) {
  s.desktop.messages.clear();
  try {
    s.match->startUp(s.settings);
    const OptionsShown shown = optionsAtStartUp(s.ts());
    s.controls.levelItem = shown.levelItem;
    s.controls.initialCashText = shown.initialCashText;
    s.controls.untilText = shown.untilText;
    return true;
  } catch (const HandlerError& e) {
    s.desktop.message(e.text(), "Error");
    return false;
  }
}

std::string stateLine(const Session& s, std::string_view cmd) {
  const TableState& ts = s.ts();
  const MatchTexts shown = s.match->texts();
  const TableTexts& texts = shown.table;
  std::string out = "{\"cmd\":";
  appendJsonString(out, cmd);
  for (auto [name, value] :
       std::initializer_list<std::pair<const char*, std::int64_t>>{{"stage", stageNumber(ts.stage)},
                                                                   {"stageSeat", ts.stageSeat},
                                                                   {"blindSeat", ts.blindSeat},
                                                                   {"pot", ts.pot},
                                                                   {"toCall", ts.toCall},
                                                                   {"handsDealt", ts.handsDealt},
                                                                   {"outCount", ts.outCount}}) {
    appendField(out, name);
    appendInt(out, value);
  }
  appendField(out, "cash");
  appendArray(out, ts.cash, [](std::string& o, std::int32_t v) { appendInt(o, v); });
  appendField(out, "folded");
  appendArray(out, ts.folded, [](std::string& o, Flag v) { appendInt(o, v); });
  appendField(out, "lastRaiser");
  appendArray(out, ts.lastRaiser, [](std::string& o, Flag v) { appendInt(o, v); });
  appendField(out, "status");
  appendArray(out, texts.status,
              [](std::string& o, const std::string& t) { appendJsonString(o, t); });
  appendField(out, "yellow");
  appendArray(out, texts.yellow, [](std::string& o, bool yellow) { appendInt(o, yellow ? 1 : 0); });
  appendField(out, "result");
  appendJsonString(out, texts.result);
  appendField(out, "buttons");
  out += std::string("{\"deal\":") + (texts.deal.enabled ? "true" : "false") +
         ",\"stay\":" + (texts.checkOrCall.enabled ? "true" : "false") +
         ",\"raise\":" + (texts.raise.enabled ? "true" : "false") +
         ",\"fold\":" + (texts.fold.enabled ? "true" : "false") + "}";
  appendField(out, "stayCaption");
  appendJsonString(out, texts.checkOrCall.caption);
  for (auto [name, value] : std::initializer_list<std::pair<const char*, std::int64_t>>{
           {"smallBet", ts.smallBet},
           {"bigBet", ts.bigBet},
           {"initialCash", ts.initialCash},
           {"untilMargin", ts.untilMargin},
           {"levelThreshold", ts.levelThreshold}}) {
    appendField(out, name);
    appendInt(out, value);
  }
  appendField(out, "messages");
  out += '[';
  for (std::size_t i = 0; i < s.desktop.messages.size(); ++i) {
    if (i) out += ',';
    out += "{\"text\":";
    appendJsonString(out, s.desktop.messages[i].text);
    out += ",\"caption\":";
    appendJsonString(out, s.desktop.messages[i].caption);
    out += '}';
  }
  out += ']';
  appendField(out, "hole");
  out += '[';
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (seat) out += ',';
    out += '[';
    appendCard(out, ts.hole[seat][0]);
    out += ',';
    appendCard(out, ts.hole[seat][1]);
    out += ']';
  }
  out += ']';
  appendField(out, "board");
  out += '[';
  for (int j = 0; j < kBoardCardCount; ++j) {
    if (j) out += ',';
    appendCard(out, ts.board[j]);
  }
  out += ']';
  if (const auto betting = s.match->betting())
    appendBetting(out, s.match->rules(), *betting, shown);
  out += '}';
  return out;
}

std::optional<std::string> runLine(Session& s, std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#')
    return std::nullopt;
  s.desktop.messages.clear();
  const auto [cmd, arg] = splitCommand(line);
  Match& match = *s.match;
  const UserActions& offered = s.ts().actions;
  Controls& c = s.controls;

  if (cmd == "deal") {
    if (!arg.empty() || !offered.deal) return ignoredLine(cmd);
    dispatch(s, [&] { match.deal(s.settings, aiLevelOfItem(c.levelItem)); });
    return stateLine(s, cmd);
  }
  if (cmd == "check") return clickButton(s, cmd, arg, offered.checkOrCall, &Match::checkOrCall);
  if (cmd == "raise") return clickButton(s, cmd, arg, offered.raise, &Match::raise);
  if (cmd == "fold") return clickButton(s, cmd, arg, offered.fold, &Match::fold);
  if (cmd == "newgame") {
    if (arg != "yes" && arg != "no") return ignoredLine(cmd);
    s.desktop.answer = arg == "yes";
    dispatch(s, [&] { match.newMatch(c.initialCashText); });
    return stateLine(s, cmd);
  }
  if (cmd == "money" || cmd == "until") {
    (cmd == "money" ? c.initialCashText : c.untilText) = std::string(arg);
    return stateLine(s, cmd);
  }
  if (cmd == "enter" || cmd == "unenter") {
    if (!arg.empty()) return ignoredLine(cmd);
    dispatch(s, [&] {
      if (cmd == "enter")
        match.applyInitialCash(s.settings, c.initialCashText);
      else
        match.applyPlayUntil(s.settings, c.untilText);
    });
    return stateLine(s, cmd);
  }
  if (cmd == "up" || cmd == "down") {
    if (!arg.empty()) return ignoredLine(cmd);
    // The arrows stop at the ends of the range without a change.
    const int step = c.limitStep + (cmd == "up" ? 1 : -1);
    if (step >= kLowestLimitStep && step <= kHighestLimitStep) {
      c.limitStep = step;
      dispatch(s, [&] { match.applyBettingLimit(step); });
    }
    return stateLine(s, cmd);
  }
  if (cmd == "level") {
    const int item = itemArgument(arg, kAiLevelCount);
    if (item < 0) return ignoredLine(cmd);
    c.levelItem = item;  // read at the next Deal
    return stateLine(s, cmd);
  }
  if (cmd == "background") {
    const int item = itemArgument(arg, kBackgroundItems);
    if (item < 0) return ignoredLine(cmd);
    dispatch(s, [&] { match.applyBackground(s.settings, item); });
    return stateLine(s, cmd);
  }
  if (cmd == "cardback") {
    const int item = itemArgument(arg, kCardBackItems);
    if (item < 0) return ignoredLine(cmd);
    dispatch(s, [&] { match.applyCardBack(s.settings, item); });
    return stateLine(s, cmd);
  }
  return ignoredLine(cmd);
}

}  // namespace holdem::cli
