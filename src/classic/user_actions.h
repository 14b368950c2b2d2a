#pragma once
// The user's three actions during a hand, and the record of how the user bets.
#include "classic/game_events.h"
#include "table/table_state.h"

namespace holdem {

void userCheckOrCall(TableState& ts, ClassicContext play);  // checks, or calls the waiting bet
void userRaise(TableState& ts, ClassicContext play);
void userFold(TableState& ts, ClassicContext play);

// The user calls the waiting bet of the one opponent whose lastRaiser flag is set: the seats
// still to answer it answer, and the seats after the raiser take their turns.
void resumeAfterCall(TableState& ts, ClassicContext play);

}  // namespace holdem
