#pragma once
// The end of a standard hand: the showdown with its side pots, the pot of the last seat left,
// and the end of the match.
#include "standard/standard_outputs.h"
#include "standard/standard_table.h"

namespace holdem::standard {

void showdown(StandardTable& st, StandardOutputs out);
void winUncontested(StandardTable& st, StandardOutputs out);

// A seat at the target wins the match; else the user without chips loses it and the user with
// the only chips wins it. True when the match is over (nothing is offered then).
bool endMatchIfOver(StandardTable& st, StandardOutputs out);

// Fewer than two seats have chips, so no hand can be dealt: the user without chips loses the
// match, else the user wins it. True when the match is over (nothing is offered then).
bool endMatchIfNoHand(StandardTable& st, StandardOutputs out);

}  // namespace holdem::standard
