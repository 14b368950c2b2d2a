#pragma once
// The log panel's lines: what the match reports of the current and the previous hand, in words,
// kept from the first deal on whether or not a panel shows them.
#include <functional>
#include <string>
#include <vector>

#include "events.h"
#include "history/event_words.h"

namespace holdem::history {

class HandLog : public MatchListener {
public:
  struct Line {
    std::string text;
    bool heading = false;
  };

  void onMatchEvent(const MatchEvent& event) override;

  const std::vector<Line>& lines() const { return lines_; }
  // Called after every event that changed the lines; one at a time.
  void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

private:
  std::vector<Line> lines_;
  LogWords words_;
  std::size_t currentHandStart_ = 0;  // the line where the current hand's lines begin
  std::function<void()> changed_;
};

}  // namespace holdem::history
