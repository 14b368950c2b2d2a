#pragma once
// Holds what the recorder hands on until the history file is open: the window deals its first
// hand before it opens the file, after the first paint.
#include <functional>
#include <variant>
#include <vector>

#include "history/recorder.h"

namespace holdem::history {

class DeferredSink : public HandSink {
public:
  void matchStarted(const MatchStart& match) override { pass(match, &HandSink::matchStarted); }
  void handStarted(const HandRecord& hand) override {
    pass(Started{hand}, [](HandSink& s, const Started& h) { s.handStarted(h.hand); });
  }
  void handFinished(const HandRecord& hand) override { pass(hand, &HandSink::handFinished); }
  void handDropped() override {
    pass(Dropped{}, [](HandSink& s, const Dropped&) { s.handDropped(); });
  }

  // Nothing goes anywhere from now on (recording is off, or the file cannot be used), until a
  // target is set again.
  void drop() {
    target_ = nullptr;
    dropping_ = true;
    held_.clear();
  }
  // From now on everything goes to target, what is held first; nullptr holds again.
  void setTarget(HandSink* target) {
    target_ = target;
    dropping_ = false;
    if (!target_) return;
    for (const Held& held : held_) {
      if (const auto* m = std::get_if<MatchStart>(&held)) target_->matchStarted(*m);
      if (const auto* s = std::get_if<Started>(&held)) target_->handStarted(s->hand);
      if (const auto* f = std::get_if<HandRecord>(&held)) target_->handFinished(*f);
      if (std::holds_alternative<Dropped>(held)) target_->handDropped();
    }
    held_.clear();
  }

private:
  struct Started {
    HandRecord hand;
  };
  struct Dropped {};
  using Held = std::variant<MatchStart, Started, HandRecord, Dropped>;

  template <typename Item, typename Forward>
  void pass(const Item& item, Forward forward) {
    if (target_)
      std::invoke(forward, *target_, item);
    else if (!dropping_)
      held_.emplace_back(item);
  }

  HandSink* target_ = nullptr;
  bool dropping_ = false;
  std::vector<Held> held_;
};

}  // namespace holdem::history
