#pragma once
// Turns the events the game reports into hand records: one record from each HandStarted to its
// HandEnded, handed to a sink. It only reads the state it is given; the game runs the same with
// or without it.
#include <cstdint>
#include <functional>
#include <optional>

#include "events.h"
#include "history/hand_record.h"
#include "table/table_state.h"

namespace holdem::history {

// Where the records go: the history file, or a test's list.
class HandSink {
public:
  virtual ~HandSink() = default;
  virtual void matchStarted(const MatchStart& match) = 0;
  // The deal: the record holds the deal's facts and no action yet.
  virtual void handStarted(const HandRecord& hand) { static_cast<void>(hand); }
  // The hand has ended, at its showdown, uncontested or abandoned.
  virtual void handFinished(const HandRecord& hand) = 0;
};

// Seconds since 1970-01-01 UTC.
using Clock = std::function<std::int64_t()>;
std::int64_t systemClock();

class HandRecorder : public GameListener {
public:
  explicit HandRecorder(HandSink& sink, Clock clock = systemClock,
                        std::string_view rules = kClassicRules);

  void onGameEvent(const GameEvent& event, const TableState& ts) override;
  // The state after a command: a New game deals its played cards after the last event.
  void observe(const TableState& ts);
  // The program ends: a hand in progress is stored as abandoned.
  void finish();

  const std::optional<HandRecord>& current() const { return hand_; }

private:
  void abandon();
  void takeCards(const TableState& ts);

  HandSink& sink_;
  Clock clock_;
  std::string rules_;
  std::optional<HandRecord> hand_;
  std::array<std::int32_t, kSeatCount> lastCash_{};  // the cash after the hand's last event
  std::int32_t handsInMatch_ = 0;
  Stage street_ = Stage::PreFlop;
};

}  // namespace holdem::history
