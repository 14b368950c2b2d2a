#pragma once
// What the window draws and computes from a standard hand: the state the table picture draws, in
// which a seat that is all-in keeps its cards, and the spot of the odds line.
#include <optional>

#include "present/odds_line.h"
#include "standard/standard_table.h"

namespace holdem::standard {

// The picture draws the cards of seats that have not folded and have cash: an all-in seat is
// shown with the cash it put in, so that its cards stay on the table until the showdown.
TableState pictureState(const StandardTable& st);

// The odds line's spot: the user still in with chips or all-in, the opponents still in the hand,
// and what the user must add to match the highest bet.
std::optional<OddsSpot> oddsSpot(const StandardTable& st);

}  // namespace holdem::standard
