#pragma once
// The classic game's match events: a Desktop between the classic handlers and the window that
// passes everything on and tells each event again in words of no rule set, worked out from the
// classic table (its pot that holds both blinds, its uncontested flags, the seats that take part
// in its showdown) and from what it has seen of the hand so far.
#include <array>
#include <cstdint>
#include <optional>

#include "desktop.h"

namespace holdem {

class ClassicEvents : public ForwardingDesktop {
public:
  using ForwardingDesktop::ForwardingDesktop;

  void report(const GameEvent& event, const TableState& ts) override;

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

  bool handOpen_ = false;
  std::optional<HandStartedEvent> starting_;  // from the deal until the big blind is posted
  std::array<std::int32_t, kSeatCount> won_{};
  std::array<std::int32_t, kSeatCount> lastCash_{};  // after the last event
};

}  // namespace holdem
