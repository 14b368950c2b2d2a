#pragma once
// What the game asks of a window: draw requests, message boxes, questions and the clock. What
// happens is told to listeners elsewhere (event_hub.h). The Qt window implements it; the driver
// and the tests have their own.
#include <cstdint>
#include <string_view>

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
};

}  // namespace holdem
