#pragma once
// The opponents' part of the betting: what their answers and turns do to the table.
#include "classic/game_events.h"
#include "table/table_state.h"

namespace holdem {

// The answer of every active opponent from seat first to seat last, in ring order.
void answerBet(TableState& ts, ClassicContext play, int first, int last);

// The turn of opponent seat, active or not: the stage advances when the turn reaches the stage
// seat, the showdown comes at its stage, and an active seat checks or raises.
void takeTurn(TableState& ts, ClassicContext play, int seat);

// takeTurn from seat first to seat last, stopping before the next seat as soon as the hand is at
// the showdown or the seat just handled has raised.
void runTurns(TableState& ts, ClassicContext play, int first, int last);

}  // namespace holdem
