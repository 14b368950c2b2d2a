#pragma once
// The classic flow's steps of a hand: its reports, and its phase with the buttons offered in it.
#include "classic/game_events.h"
#include "core/hand_steps.h"
#include "desktop.h"
#include "table/table_state.h"

namespace holdem {

// Every opponent has folded or sat out: the pot goes to the user at once.
constexpr int kAllOpponentsOut = kOpponentCount;

// The event of the stage the hand has just reached (none for the showdown).
void reportStage(ClassicContext play, const TableState& ts);

// The classic flow's phase, and the buttons it offers in it: the hand's actions while a hand
// runs, Deal between hands, nothing once the match is over.
void enterPhase(TableState& ts, HandPhase phase);

}  // namespace holdem
