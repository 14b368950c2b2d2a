#pragma once
// holdem-cli --stats: the figures of every seat as one JSON object.
#include <string>

#include "stats/statistics.h"

namespace holdem::stats {

// {"hands":N,"seats":[{"seat":"You","dealt":n,"vpip":x,...,"bbPer100":x}, ... eight]}; fractions
// with six decimals, null where the denominator is 0.
std::string statsJson(const Statistics& stats);

}  // namespace holdem::stats
