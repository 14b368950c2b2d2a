#pragma once
#include <optional>
// What the window adds to the table under the standard rules: each seat's bet in the round, the
// dealer button and whose turn it is, as labels over the table picture; and the state the picture
// draws, in which a seat that is all-in keeps its cards.
#include <QLabel>
#include <array>

#include "present/odds_line.h"
#include "standard/standard_texts.h"
#include "table/table_state.h"

namespace holdem::ui {

// The picture draws the cards of seats that have not folded and have cash: an all-in seat is
// shown with the cash it put in, so that its cards stay on the table until the showdown.
TableState standardPictureState(const standard::StandardTable& st);

// The odds line's spot under the standard rules: the user still in with chips or all-in, the
// opponents still in the hand, and what the user must add to match the highest bet.
std::optional<OddsSpot> standardOddsSpot(const standard::StandardTable& st);

class StandardOverlay {
public:
  explicit StandardOverlay(QWidget* table) : table_(table) {}

  void show(const standard::StandardTexts& texts);
  void hide();

private:
  void build();

  QWidget* table_;
  std::array<QLabel*, kSeatCount> bet_{};
  std::array<QLabel*, kSeatCount> dealer_{};
  std::array<QLabel*, kSeatCount> turn_{};
};

}  // namespace holdem::ui
