#pragma once
// What the game asks of a window: draw requests, message boxes, questions and the clock; and where
// it reports what happens. The Qt window implements it; the driver and the tests have their own.
#include <cstdint>
#include <string_view>

#include "events.h"
#include "table/seats.h"

namespace holdem {

struct TableState;

// The card areas that clearCardArea fills with the background: one per seat, then the board.
enum class CardArea : int { You = 0, Freak, Geek, Master, Champ, Pinhead, Expert, Robot, Board };
constexpr CardArea cardAreaOf(int seat) { return static_cast<CardArea>(seat); }
constexpr int kCardAreaCount = kSeatCount + 1;

class Desktop {
public:
  virtual ~Desktop() = default;

  // Draws every card the state makes visible on top of the current picture.
  virtual void drawTable(const TableState& ts) = 0;
  // Repaints the whole picture from the state: the background, then drawTable.
  virtual void redraw(const TableState& ts) = 0;
  // Fills one card area with the background tile, aligned to the table's origin.
  virtual void clearCardArea(const TableState& ts, CardArea area) = 0;

  // Modal message box with an OK button.
  virtual void message(std::string_view text, std::string_view caption) = 0;
  // Modal question with Yes and No; true for Yes.
  virtual bool confirm(std::string_view text, std::string_view caption) = 0;

  // Calendar time in whole seconds, the random seed.
  virtual std::uint32_t now() = 0;

  // What has just happened, with the state right after it; the window passes it on to whoever
  // listens. Nothing it does may change the game.
  virtual void report(const GameEvent& event, const TableState& ts) {
    static_cast<void>(event);
    static_cast<void>(ts);
  }
  // What a match reports in words of no rule set; the window and the driver pass it on to their
  // match listeners. Nothing it does may change the game.
  virtual void reportMatch(const MatchEvent& event) { static_cast<void>(event); }
};

// A Desktop that passes every request on to another: the base of the desktops a rule set puts
// between its handlers and the window to report more than the handlers do.
class ForwardingDesktop : public Desktop {
public:
  explicit ForwardingDesktop(Desktop& window) : window_(window) {}
  void drawTable(const TableState& ts) override { window_.drawTable(ts); }
  void redraw(const TableState& ts) override { window_.redraw(ts); }
  void clearCardArea(const TableState& ts, CardArea area) override {
    window_.clearCardArea(ts, area);
  }
  void message(std::string_view text, std::string_view caption) override {
    window_.message(text, caption);
  }
  bool confirm(std::string_view text, std::string_view caption) override {
    return window_.confirm(text, caption);
  }
  std::uint32_t now() override { return window_.now(); }
  void report(const GameEvent& event, const TableState& ts) override { window_.report(event, ts); }
  void reportMatch(const MatchEvent& event) override { window_.reportMatch(event); }

protected:
  Desktop& window() { return window_; }

private:
  Desktop& window_;
};

}  // namespace holdem
