#pragma once
// The betting of a standard hand: the seats' actions, the rounds and the streets, run until it
// is the user's turn or the hand is over.
#include "standard/standard_outputs.h"
#include "standard/standard_table.h"

namespace holdem::standard {

// Moves up to amount of the seat's chips into the pot (never below zero); returns what it moved.
std::int32_t putIn(StandardTable& st, int seat, std::int32_t amount);

// The seats that must act in a new round: every seat in play while two or more are, else only
// one that has not matched the highest bet. The cap on raises holds unless only two seats are in.
void openRound(StandardTable& st);

void checkOrCall(StandardTable& st, StandardOutputs out, int seat);
void betOrRaise(StandardTable& st, StandardOutputs out, int seat);
void fold(StandardTable& st, StandardOutputs out, int seat);

// The opponents act, rounds close and streets are dealt until the user must act (the user's
// actions are then offered) or the hand has ended.
void runBetting(StandardTable& st, StandardOutputs out);

}  // namespace holdem::standard
