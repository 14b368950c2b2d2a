#pragma once
// A strong opponent's decision under the standard rules: the seat's view of the table (its own
// cards and what is public) made from the standard state, decided by the strong opponents'
// library in the seat's own style.
#include "standard/standard_table.h"
#include "strong/seat_view.h"

namespace holdem::standard {

// What the seat may see now; its decision's seed comes from the hand's public facts and the
// seat's own cards, so that a seeded match decides the same every time.
strong::SeatView seatView(const StandardTable& st, int seat);

Choice strongChoice(StandardTable& st, int seat);

// The hand's actions as the strong opponents read them; each betting step adds its own.
void logPublicAction(StandardTable& st, int seat, strong::Move move, std::int32_t paid);

// A finished hand adds to what every seat has been seen to do.
void observeFinishedHand(StandardTable& st);

}  // namespace holdem::standard
