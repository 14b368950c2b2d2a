#pragma once
// The classic handlers' context in the tests: the recording window, which also records the
// handlers' own reports, and passes for both where a handler takes them.
#include <vector>

#include "classic/game_events.h"
#include "tests/support/fake_desktop.h"

namespace holdem::testing {

class ClassicDesk : public FakeDesktop, public GameListener {
public:
  void onGameEvent(const GameEvent& event, const TableState&) override { events.push_back(event); }
  operator ClassicContext() { return {*this, *this}; }  // NOLINT: the tests pass the desk as is
  void clearLog() {
    FakeDesktop::clearLog();
    events.clear();
  }

  std::vector<GameEvent> events;
};

}  // namespace holdem::testing
