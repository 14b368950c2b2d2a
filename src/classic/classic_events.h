#pragma once
// The classic game's match events: the reader of the classic handlers' own reports that tells
// each again to the match's listeners in words of no rule set, worked out from the classic table
// (its pot that holds both blinds, its uncontested flags, the seats that take part in its
// showdown) and from what it has seen of the hand so far.
#include <array>
#include <cstdint>
#include <optional>

#include "classic/game_events.h"
#include "event_hub.h"

namespace holdem {

class ClassicEvents : public GameListener {
public:
  explicit ClassicEvents(EventHub& events) : events_(events) {}

  void onGameEvent(const GameEvent& event, const TableState& ts) override;

  // The match takes over from one whose hand was left running with this cash: the hand is told
  // as abandoned when this match starts.
  void takeOverOpenHand(const std::array<std::int32_t, kSeatCount>& cash) {
    handOpen_ = true;
    lastCash_ = cash;
  }

private:
  void startHand(const TableState& ts);
  void postBlind(const GameEvent& event, const TableState& ts);
  void endHand(const TableState& ts);
  void abandonHand();

  EventHub& events_;
  bool handOpen_ = false;
  std::optional<HandStartedEvent> starting_;  // from the deal until the big blind is posted
  std::array<std::int32_t, kSeatCount> won_{};
  std::array<std::int32_t, kSeatCount> lastCash_{};  // after the last event
};

}  // namespace holdem
