#pragma once
// An opponent's decision under the standard rules, made by the classic game's own routines:
//  - no bet to match (a check is free, the big blind's option): chooseRaise, one roll; a raise
//    it picks is taken when the cap allows, else the seat checks;
//  - a bet to match (also a raise over the seat's own bet): respond with toCall set to what the
//    seat adds (no more than its chips, so that a short seat answers as to an all-in call), two
//    rolls; a call then asks chooseRaise, one more roll, whether to raise instead, when the cap
//    and the seat's chips allow it.
#include <cstdint>

#include "standard/standard_table.h"

namespace holdem::standard {

// Sets table.toCall to what the seat adds for a call, then decides with the table's generator.
Choice opponentChoice(StandardTable& st, int seat);

}  // namespace holdem::standard
