#pragma once
// Turns what a match reports into hand records: one record from each hand's start to its end,
// handed to a sink. It reads the events and nothing else; the game runs the same with or
// without it.
#include <cstdint>
#include <functional>
#include <optional>

#include "events.h"
#include "history/hand_record.h"

namespace holdem::history {

// Where the records go: the history file, or a test's list.
class HandSink {
public:
  virtual ~HandSink() = default;
  virtual void matchStarted(const MatchStart& match) = 0;
  // The deal: the record holds the deal's facts and the blinds, no other action yet.
  virtual void handStarted(const HandRecord& hand) { static_cast<void>(hand); }
  // The hand has ended, at its showdown, uncontested or abandoned.
  virtual void handFinished(const HandRecord& hand) = 0;
  // The hand last started was left before the user acted in it: nothing of it is kept.
  virtual void handDropped() {}
};

// Seconds since 1970-01-01 UTC.
using Clock = std::function<std::int64_t()>;
std::int64_t systemClock();

class HandRecorder : public MatchListener {
public:
  explicit HandRecorder(HandSink& sink, Clock clock = systemClock);

  void onMatchEvent(const MatchEvent& event) override;
  // The program ends: a hand in progress is stored as abandoned.
  void finish();

  const std::optional<HandRecord>& current() const { return hand_; }

  // One handler per event.
  void operator()(const MatchStartedEvent& e);
  void operator()(const HandStartedEvent& e);
  void operator()(const CardsDealtEvent& e);
  void operator()(const ActionEvent& e);
  void operator()(const StreetEvent& e);
  void operator()(const HandEndedEvent& e);
  void operator()(const CashAdjustedEvent& e);

private:
  void abandon();
  void add(HandActionKind kind, int seat, std::int32_t amount, bool allIn = false);

  HandSink& sink_;
  Clock clock_;
  std::optional<HandRecord> hand_;
  std::array<std::int32_t, kSeatCount> cash_{};  // each seat's cash after the hand's last event
  std::int32_t handsInMatch_ = 0;
  Stage street_ = Stage::PreFlop;
};

}  // namespace holdem::history
