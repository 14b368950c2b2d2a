#pragma once
// What the window adds to the table where the rules show the betting of the round: each seat's
// bet in the round, the dealer button and whose turn it is, as labels over the table picture.
#include <QLabel>
#include <array>

#include "match/match.h"

namespace holdem::ui {

class StandardOverlay {
public:
  explicit StandardOverlay(QWidget* table);

  void show(const MatchTexts& texts);
  void hide();

private:
  std::array<QLabel*, kSeatCount> bet_{};
  std::array<QLabel*, kSeatCount> dealer_{};
  std::array<QLabel*, kSeatCount> turn_{};
};

}  // namespace holdem::ui
