#pragma once
// The engine's entry point for decisions during play: one player's equity on the caller's thread,
// drawn from the caller's generator, so that a seeded decision is the same at every run. The
// first player is a fixed hand; the others are weighted ranges (a random player is every two
// cards alike). The caller builds the query from a real deal: nothing is checked.
#include "odds/random.h"
#include "odds/showdown_equity.h"

namespace holdem::odds {

// Exact on the river against one range (every live combination by its weight; 0.5 when no
// weight is left). Otherwise `samples` deals: each range's combination drawn by weight among
// those that meet no known card (all alike when those weigh nothing), again up to 16 times while
// it meets a card an earlier range took, then any two free cards; then the missing board cards.
// Alone, the player has the whole pot.
PlayerEquity decisionEquity(const EquityQuery& query, SampleRandom& random, int samples);

}  // namespace holdem::odds
