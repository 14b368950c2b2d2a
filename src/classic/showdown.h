#pragma once
// The end of a hand: the showdown with the pot split, and the pot taken uncontested.
#include "classic/game_events.h"
#include "table/table_state.h"

namespace holdem {

// Names the hands of the seats still in, marks the winners, pays the pot once per action and
// ends the match when a seat has reached the target.
void showdown(TableState& ts, ClassicContext play);

// Every opponent is out: the user takes the whole pot at once.
void userWinsUncontested(TableState& ts, ClassicContext play);

}  // namespace holdem
