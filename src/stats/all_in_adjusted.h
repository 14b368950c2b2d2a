#pragma once
// All-in adjusted winnings: what each seat would have won at its equity when the last chips went
// in. For a contested showdown where a seat still in was all-in and the betting ended before the
// river, each pot is shared among the seats that could win it by their exact equity on the board
// dealt when the betting ended; every other hand counts its plain net.
#include <array>

#include "history/hand_record.h"
#include "stats/hand_figures.h"

namespace holdem::stats {

std::array<double, kSeatCount> allInAdjustedNet(const history::HandRecord& hand,
                                                const HandFacts& facts);

}  // namespace holdem::stats
