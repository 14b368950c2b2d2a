#include "cli/session.h"

#include <array>
#include <functional>

#include "cli/json.h"
#include "flow/deal.h"
#include "flow/match.h"
#include "flow/options.h"
#include "flow/user_actions.h"
#include "settings/integer_reader.h"

namespace holdem::cli {

namespace {

constexpr int kLevelItems = 4;
constexpr int kBackgroundItems = 4;
constexpr int kCardbackItems = 2;
constexpr int kLowestLimitStep = 1;
constexpr int kHighestLimitStep = 5;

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

std::string ignoredLine(std::string_view cmd) {
  std::string out = "{\"cmd\":";
  appendJsonString(out, cmd);
  out += ",\"ignored\":true}";
  return out;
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

using Handler = void (*)(TableState&, Desktop&);

// Runs a button's handler when the button is enabled.
std::string clickButton(Session& s, std::string_view cmd, const Button& button, Handler handler) {
  if (!button.enabled) return ignoredLine(cmd);
  dispatch(s, handler);
  return stateLine(s, cmd);
}

}  // namespace

bool startSession(Session& s) {
  s.desktop.messages.clear();
  try {
    startUp(s.ts, s.desktop);
    return true;
  } catch (const HandlerError& e) {
    s.desktop.message(e.text(), "Error");
    return false;
  }
}

std::string stateLine(const Session& s, std::string_view cmd) {
  const TableState& ts = s.ts;
  std::string out = "{\"cmd\":";
  appendJsonString(out, cmd);
  for (auto [name, value] : std::initializer_list<std::pair<const char*, std::int64_t>>{
           {"stage", ts.stage},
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
  appendArray(out, ts.status, [](std::string& o, const StatusLabel& l) { appendJsonString(o, l.text); });
  appendField(out, "yellow");
  appendArray(out, ts.status, [](std::string& o, const StatusLabel& l) {
    appendInt(o, l.colour == LabelColour::Yellow ? 1 : 0);
  });
  appendField(out, "result");
  appendJsonString(out, ts.theresult);
  appendField(out, "buttons");
  out += std::string("{\"deal\":") + (ts.btnnew.enabled ? "true" : "false") +
         ",\"stay\":" + (ts.btnstay.enabled ? "true" : "false") +
         ",\"raise\":" + (ts.btnbet.enabled ? "true" : "false") +
         ",\"fold\":" + (ts.btnpass.enabled ? "true" : "false") + "}";
  appendField(out, "stayCaption");
  appendJsonString(out, ts.btnstay.caption);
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
    appendCard(out, ts.cardSlots[kSeats[seat].holeSlot]);
    out += ',';
    appendCard(out, ts.cardSlots[kSeats[seat].holeSlot + 1]);
    out += ']';
  }
  out += ']';
  appendField(out, "board");
  out += '[';
  for (int j = 0; j < kBoardCardCount; ++j) {
    if (j) out += ',';
    appendCard(out, ts.cardSlots[kBoardSlot + j]);
  }
  out += "]}";
  return out;
}

std::optional<std::string> runLine(Session& s, std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#')
    return std::nullopt;
  s.desktop.messages.clear();
  const auto [cmd, arg] = splitCommand(line);
  ScriptedDesktop& d = s.desktop;
  TableState& ts = s.ts;

  // The four buttons take no argument.
  const bool bare = arg.empty();
  if (cmd == "deal") return bare ? clickButton(s, cmd, ts.btnnew, newgame) : ignoredLine(cmd);
  if (cmd == "check") return bare ? clickButton(s, cmd, ts.btnstay, playerstays) : ignoredLine(cmd);
  if (cmd == "raise") return bare ? clickButton(s, cmd, ts.btnbet, playerbets) : ignoredLine(cmd);
  if (cmd == "fold") return bare ? clickButton(s, cmd, ts.btnpass, playerpasses) : ignoredLine(cmd);
  if (cmd == "newgame") {
    if (arg != "yes" && arg != "no") return ignoredLine(cmd);
    d.answer = arg == "yes";
    dispatch(s, NewGame1Click);
    return stateLine(s, cmd);
  }
  if (cmd == "money" || cmd == "until") {
    (cmd == "money" ? d.money : d.until) = std::string(arg);
    return stateLine(s, cmd);
  }
  if (cmd == "enter" || cmd == "unenter") {
    if (!arg.empty()) return ignoredLine(cmd);
    dispatch(s, cmd == "enter" ? enterClick : unenterClick);
    return stateLine(s, cmd);
  }
  if (cmd == "up" || cmd == "down") {
    if (!arg.empty()) return ignoredLine(cmd);
    // The arrows stop at the ends of the range without a change.
    const int step = d.upDown + (cmd == "up" ? 1 : -1);
    if (step >= kLowestLimitStep && step <= kHighestLimitStep) {
      d.upDown = step;
      dispatch(s, betchange);
    }
    return stateLine(s, cmd);
  }
  if (cmd == "level") {
    const int item = itemArgument(arg, kLevelItems);
    if (item < 0) return ignoredLine(cmd);
    d.levels = item;  // read at the next Deal
    return stateLine(s, cmd);
  }
  if (cmd == "background" || cmd == "cardback") {
    const bool background = cmd == "background";
    const int item = itemArgument(arg, background ? kBackgroundItems : kCardbackItems);
    if (item < 0) return ignoredLine(cmd);
    (background ? d.background : d.cardbacks) = item;
    dispatch(s, background ? Backchange : Changeback);
    return stateLine(s, cmd);
  }
  return ignoredLine(cmd);
}

}  // namespace holdem::cli
