#pragma once
// What the handlers act on besides their table, for the benchmarks: the window given, no
// listener, and a picture that is never shown.
#include "classic/game_events.h"
#include "desktop.h"
#include "event_hub.h"
#include "standard/standard_outputs.h"

namespace holdem::bench {

struct NoReports : GameListener {
  void onGameEvent(const GameEvent&, const TableState&) override {}
};

struct SilentPlay {
  explicit SilentPlay(Desktop& view) : view(view) {}
  ClassicContext classic() { return {view, reports}; }
  standard::StandardOutputs standard() { return {view, events, picture}; }

  Desktop& view;
  NoReports reports;
  EventHub events;
  standard::ShownPicture picture;
};

}  // namespace holdem::bench
