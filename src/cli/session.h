#pragma once
// One run of the game without a window: the match, its Desktop and its listeners, the settings, the
// options controls as the script sets them, and the commands of the script, each run exactly as a
// click on the window would run it.
#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/scripted_desktop.h"
#include "errors.h"
#include "event_hub.h"
#include "match/match.h"
#include "settings/settings_store.h"

namespace holdem::cli {

// The options panel's controls that the handlers are given: what the script has chosen and typed.
struct Controls {
  int levelItem = 0;
  int limitStep = 1;
  std::string initialCashText = "1200";  // the boxes' texts before start-up
  std::string untilText = "1000";
};

// The seats whose hole cards the hand just ended showed at its showdown; none while a hand runs.
class ShownAtShowdown : public MatchListener {
public:
  void onMatchEvent(const MatchEvent& event) override;
  std::array<bool, kSeatCount> seats{};
};

struct Session {
  Session(SettingsStore& store, std::optional<std::uint32_t> fixedClock,
          RuleSet rules = RuleSet::Classic, Opponents opponents = Opponents::Classic);
  Session(const Session&) = delete;  // the match refers to the desktop and the hub
  Session& operator=(const Session&) = delete;

  const TableState& ts() const { return match->state(); }

  ScriptedDesktop desktop;
  EventHub events;  // the recorder, the seat results and the tests' witnesses listen here
  std::unique_ptr<Match> match;
  SettingsStore& settings;
  Controls controls;
  // Each line shows only what the user's seat can see: no hidden hole card, no card not dealt.
  bool seatView = false;
  ShownAtShowdown shown;
  // Told the state after each command, such as the hand history's recorder.
  std::function<void(const TableState&)> afterCommand;
};

// Runs the start-up sequence; false when it could not write the settings (the program ends).
bool startSession(Session& s);

// Runs one script line and returns its JSON line (without the newline); a blank or comment line
// gives nothing.
std::optional<std::string> runLine(Session& s, std::string_view line);

// The JSON line of the state as it stands, with the messages shown since the last command.
std::string stateLine(const Session& s, std::string_view cmd);

// The line of a command that changed nothing: a disabled button, an argument it does not take.
std::string ignoredLine(std::string_view cmd);

// Runs a handler as the window's dispatch does: a raised error becomes an "Error" message, and
// debug builds check the state it leaves.
template <typename Handler>
void dispatch(Session& s, Handler&& handler) {
  try {
    handler();
  } catch (const HandlerError& e) {
    s.desktop.message(e.text(), "Error");
  }
  if (s.afterCommand) s.afterCommand(s.ts());
  assert(s.match->invariantsHold());
}

}  // namespace holdem::cli
