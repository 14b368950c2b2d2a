#pragma once
// The user's three actions during a hand, and the record of how the user bets.
#include "desktop.h"
#include "table/table_state.h"

namespace holdem {

void userCheckOrCall(TableState& ts, Desktop& desktop);  // checks, or calls the waiting bet
void userRaise(TableState& ts, Desktop& desktop);
void userFold(TableState& ts, Desktop& desktop);

// The user calls the waiting bet of the one opponent whose lastRaiser flag is set: the seats
// still to answer it answer, and the seats after the raiser take their turns.
void resumeAfterCall(TableState& ts, Desktop& desktop);

}  // namespace holdem
