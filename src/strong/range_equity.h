#pragma once
// The deciding seat's equity against the estimated ranges of the opponents still in, asked of
// the equity engine's decision entry point with the decision's own seeded generator (never the
// game's).
#include <span>

#include "odds/random.h"
#include "strong/ranges.h"
#include "strong/seat_view.h"

namespace holdem::strong {

constexpr int kEquitySamples = 256;

// The share of the pot the seat can expect at the showdown.
double equityAgainstRanges(const OwnHole& hole, const BoardCards& board,
                           std::span<const Weights* const> ranges, odds::SampleRandom& random,
                           int samples = kEquitySamples);

}  // namespace holdem::strong
