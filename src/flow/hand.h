#pragma once
// Small shared steps of a hand: the draw request that marks an uncontested hand, the flags
// cleared at a deal, and which of the user's actions are offered.
#include "desktop.h"
#include "flow/game_events.h"
#include "table/table_state.h"

namespace holdem {

// Every opponent has folded or sat out: the pot goes to the user at once.
constexpr int kAllOpponentsOut = kOpponentCount;

// The event of the stage the hand has just reached (none for the showdown).
void reportStage(ClassicContext play, const TableState& ts);

// Marks the hand uncontested (the user folded and one opponent is left), then asks for a draw.
void drawTable(TableState& ts, Desktop& desktop);

// Clears the board and every opponent's cards, the board first.
void clearOpponentAreasAndBoard(const TableState& ts, Desktop& desktop);

// folded, lastRaiser, outCount and the uncontested pot
void clearHandFlags(TableState& ts);
void offerHandActions(TableState& ts);  // Deal off; Check/Call, Raise, Fold on
void offerDealOnly(TableState& ts);     // the hand has ended
void offerNothing(TableState& ts);      // the match has ended

}  // namespace holdem
