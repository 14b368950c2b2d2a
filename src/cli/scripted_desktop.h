#pragma once
// The Desktop of the headless driver: message boxes are collected, questions are answered by the
// script, the clock is the fixed seed or the real time, and draw requests go to a canvas if any.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "headless_desktop.h"

namespace holdem::cli {

struct ShownMessage {
  std::string text, caption;
};

class ScriptedDesktop : public HeadlessDesktop {
public:
  explicit ScriptedDesktop(std::optional<std::uint32_t> fixedClock) : fixedClock_(fixedClock) {}

  void message(std::string_view text, std::string_view caption) override {
    messages.push_back({std::string(text), std::string(caption)});
  }
  bool confirm(std::string_view text, std::string_view caption) override {
    message(text, caption);
    return answer;
  }
  // Draw requests go on to canvas when one is set, as the window's would go to its picture.
  void drawTable(const TableState& ts) override {
    if (canvas) canvas->drawTable(ts);
  }
  void redraw(const TableState& ts) override {
    if (canvas) canvas->redraw(ts);
  }
  void clearCardArea(const TableState& ts, CardArea area) override {
    if (canvas) canvas->clearCardArea(ts, area);
  }
  std::uint32_t now() override {
    return fixedClock_ ? *fixedClock_ : static_cast<std::uint32_t>(std::time(nullptr));
  }

  std::vector<ShownMessage> messages;  // shown since the last command began
  bool answer = false;                 // the answer to the next question
  Desktop* canvas = nullptr;           // where draw requests are painted, if anywhere

private:
  std::optional<std::uint32_t> fixedClock_;
};

}  // namespace holdem::cli
