#pragma once
// What the window adds to the table under the standard rules: each seat's bet in the round, the
// dealer button and whose turn it is, drawn as part of the table picture; the state the picture
// draws, in which a seat that is all-in keeps its cards; and the buttons' tooltips.
#include <QString>
#include <optional>

#include "present/odds_line.h"
#include "standard/standard_texts.h"
#include "table/table_state.h"
#include "ui/table_extras.h"

namespace holdem::ui {

// The picture draws the cards of seats that have not folded and have cash: an all-in seat is
// shown with the cash it put in, so that its cards stay on the table until the showdown.
TableState standardPictureState(const standard::StandardTable& st);

// The odds line's spot under the standard rules: the user still in with chips or all-in, the
// opponents still in the hand, and what the user must add to match the highest bet.
std::optional<OddsSpot> standardOddsSpot(const standard::StandardTable& st);

// The tooltips of Check/Call and Bet/Raise under the standard rules: what the click puts in.
struct ButtonTips {
  QString checkOrCall, raise;
};
ButtonTips standardButtonTips(const standard::StandardTable& st);

// The bets, the dealer button and the turn, as the table picture draws them.
TableExtras standardTableExtras(const standard::StandardTexts& texts);

}  // namespace holdem::ui
