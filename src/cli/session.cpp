#include "cli/session.h"

#include <array>
#include <functional>

#include "core/options.h"
#include "json/json_writer.h"
#include "match/make_match.h"
#include "present/options_shown.h"
#include "settings/integer_reader.h"

namespace holdem::cli {

namespace {

// A seat array as numbers, each seat's value as given.
template <typename T, typename Value>
void writeSeats(json::Writer& out, std::string_view name, const std::array<T, kSeatCount>& seats,
                Value value) {
  out.key(name).beginArray();
  for (const T& v : seats) out.value(static_cast<std::int64_t>(value(v)));
  out.endArray();
}

// A card as [suit, rank].
void writeCard(json::Writer& out, const Card& c) {
  out.beginArray().value(c.suit).value(c.rank).endArray();
}

void writeNumbers(json::Writer& out,
                  std::initializer_list<std::pair<const char*, std::int64_t>> fields) {
  for (const auto& [name, value] : fields) out.key(name).value(value);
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

// The fields of a table that keeps the betting of each round, after the classic ones.
void writeBetting(json::Writer& out, RuleSet rules, const BettingFigures& b,
                  const MatchTexts& texts) {
  out.key("rules").value(ruleSetName(rules));
  writeNumbers(
      out,
      {{"button", b.button}, {"toAct", b.toAct}, {"currentBet", b.currentBet}, {"bets", b.bets}});
  const auto chips = [](std::int32_t v) { return v; };
  writeSeats(out, "roundBet", b.roundBet, chips);
  writeSeats(out, "handBet", b.handBet, chips);
  writeSeats(out, "inHand", b.inHand, [](bool v) { return v ? 1 : 0; });
  writeSeats(out, "won", b.won, chips);
  out.key("pots").value(b.pots);
  out.key("callCaption").value(texts.table.checkOrCall.caption);
  out.key("raiseCaption").value(texts.table.raise.caption);
}

}  // namespace

std::string ignoredLine(std::string_view cmd) {
  json::Writer out;
  out.beginObject().key("cmd").value(cmd).key("ignored").value(true).endObject();
  return out.take();
}

Session::Session(SettingsStore& store, std::optional<std::uint32_t> fixedClock, RuleSet rules,
                 Opponents opponents)
    : desktop(fixedClock), match(makeMatch(rules, desktop, events, opponents)), settings(store) {
  events.add(shown);
}

void ShownAtShowdown::onMatchEvent(const MatchEvent& event) {
  if (std::holds_alternative<HandStartedEvent>(event)) seats = {};
  if (const auto* ended = std::get_if<HandEndedEvent>(&event);
      ended && ended->ending == HandEnding::Showdown)
    seats = ended->shown;
}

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
  json::Writer out;
  out.beginObject().key("cmd").value(cmd);
  writeNumbers(out, {{"stage", stageNumber(ts.stage)},
                     {"stageSeat", ts.stageSeat},
                     {"blindSeat", ts.blindSeat},
                     {"pot", ts.pot},
                     {"toCall", ts.toCall},
                     {"handsDealt", ts.handsDealt},
                     {"outCount", ts.outCount}});
  const auto number = [](auto v) { return v; };
  writeSeats(out, "cash", ts.cash, number);
  writeSeats(out, "folded", ts.folded, number);
  writeSeats(out, "lastRaiser", ts.lastRaiser, number);
  out.key("status").beginArray();
  for (const std::string& status : texts.status) out.value(status);
  out.endArray();
  writeSeats(out, "yellow", texts.yellow, [](bool yellow) { return yellow ? 1 : 0; });
  out.key("result").value(texts.result);
  out.key("buttons").beginObject();
  out.key("deal").value(texts.deal.enabled).key("stay").value(texts.checkOrCall.enabled);
  out.key("raise").value(texts.raise.enabled).key("fold").value(texts.fold.enabled);
  out.endObject();
  out.key("stayCaption").value(texts.checkOrCall.caption);
  writeNumbers(out, {{"smallBet", ts.smallBet},
                     {"bigBet", ts.bigBet},
                     {"initialCash", ts.initialCash},
                     {"untilMargin", ts.untilMargin},
                     {"levelThreshold", ts.levelThreshold}});
  out.key("messages").beginArray();
  for (const auto& message : s.desktop.messages)
    out.beginObject()
        .key("text")
        .value(message.text)
        .key("caption")
        .value(message.caption)
        .endObject();
  out.endArray();
  out.key("hole").beginArray();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (s.seatView && seat != You && !s.shown.seats[seat]) {
      out.null();
      continue;
    }
    out.beginArray();
    for (const Card& c : ts.hole[seat]) writeCard(out, c);
    out.endArray();
  }
  out.endArray();
  out.key("board").beginArray();
  const int boardShown = s.seatView ? boardCardsShown(ts.stage) : kBoardCardCount;
  for (int i = 0; i < boardShown; ++i) writeCard(out, ts.board[i]);
  out.endArray();
  if (const auto betting = s.match->betting()) writeBetting(out, s.match->rules(), *betting, shown);
  out.endObject();
  return out.take();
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
