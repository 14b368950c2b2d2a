#pragma once
// An opponent's decision under the standard rules, made by the classic game's own routines:
//  - no bet to match (a check is free, the big blind's option): chooseRaise, one roll; a raise
//    it picks is taken when the cap allows, else the seat checks;
//  - a bet to match (also a raise over the seat's own bet): respond, with the amount to call what
//    the seat adds (no more than its chips, so that a short seat answers as to an all-in call),
//    two rolls; a call then asks chooseRaise, one more roll, whether to raise instead, when the
//    cap and the seat's chips allow it.
#include <cstdint>

#include "opponents/opponent_input.h"
#include "standard/standard_table.h"

namespace holdem::standard {

// The opponents' input for a seat of the standard table: its cards, the board shown, what it
// adds to call, its chips, the round's bet, the level and the user's hand.
OpponentInput opponentInput(const StandardTable& st, int seat);

// Decides with the table's generator; the table is left as it was but for the generator.
Choice opponentChoice(StandardTable& st, int seat);

}  // namespace holdem::standard
