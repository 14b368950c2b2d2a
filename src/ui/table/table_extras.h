#pragma once
// What the table picture draws beside the seats under the standard rules: each seat's bet in the
// round, the dealer button and whose turn it is. Plain data that whoever holds the match fills;
// the classic game leaves it empty, and the picture then draws nothing of it.
#include <QRect>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "table/seats.h"

class QPainter;

namespace holdem::ui {

struct TableExtras {
  std::array<std::string, kSeatCount> bet;  // the seat's chips in the round, "" for none
  std::array<bool, kSeatCount> dealer{};
  std::array<bool, kSeatCount> toAct{};

  bool empty() const { return *this == TableExtras{}; }
  friend bool operator==(const TableExtras&, const TableExtras&) = default;
};

enum class ExtraKind { Bet, Dealer, Turn };

// One thing drawn: where on the table (logical pixels of the 800 x 466 picture) and what.
struct ExtraMark {
  ExtraKind kind;
  int seat;
  QRect rect;
  QString text;
};

// The marks of extras, in drawing order.
std::vector<ExtraMark> extraMarks(const TableExtras& extras);

// Draws the marks with painter in the table's logical pixels.
void drawExtras(QPainter& painter, const TableExtras& extras);
// Draws the given marks, in their order, the same way.
void drawMarks(QPainter& painter, const std::vector<ExtraMark>& marks);

// The extras in words, for a screen reader: "Dealer button: Pinhead. Robot's bet: 2. Your turn."
QString extrasDescription(const TableExtras& extras);

}  // namespace holdem::ui
