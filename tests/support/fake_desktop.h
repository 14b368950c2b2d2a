#pragma once
// A Desktop that records every call: draw requests, message boxes and questions with scripted
// answers; the clock is a plain field. Added to a match's hub, it records the match events too.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "desktop.h"
#include "events.h"
#include "table/table_state.h"

namespace holdem::testing {

class FakeDesktop : public Desktop, public MatchListener {
public:
  struct Message {
    std::string text, caption;
    friend bool operator==(const Message&, const Message&) = default;
  };

  void drawTable(const TableState& ts) override {
    calls.push_back("drawTable");
    drawnAtStage.push_back(ts.stage);
  }
  void redraw(const TableState&) override { calls.push_back("redraw"); }
  void clearCardArea(const TableState&, CardArea area) override {
    calls.push_back("clearCardArea " + std::to_string(static_cast<int>(area)));
    cleared.push_back(area);
  }
  void message(std::string_view text, std::string_view caption) override {
    calls.push_back("message " + std::string(text));
    messages.push_back({std::string(text), std::string(caption)});
  }
  bool confirm(std::string_view text, std::string_view caption) override {
    calls.push_back("confirm " + std::string(text));
    questions.push_back({std::string(text), std::string(caption)});
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::uint32_t now() override { return clock; }
  void onMatchEvent(const MatchEvent& event) override { matchEvents.push_back(event); }

  int drawCount() const {
    int n = 0;
    for (const auto& c : calls) n += (c == "drawTable");
    return n;
  }
  void clearLog() {
    calls.clear();
    drawnAtStage.clear();
    cleared.clear();
    messages.clear();
    questions.clear();
    matchEvents.clear();
  }

  std::vector<std::string> calls;  // every call in order
  std::vector<Stage> drawnAtStage;
  std::vector<CardArea> cleared;
  std::vector<Message> messages;
  std::vector<Message> questions;
  std::deque<bool> answers;  // scripted answers to confirm, No when empty
  std::vector<MatchEvent> matchEvents;
  std::uint32_t clock = 0;
};

}  // namespace holdem::testing
