#pragma once
// The deciding seat's equity against the estimated ranges of the opponents still in: the share
// of the pot it can expect at the showdown. Sampled with its own seeded generator (never the
// game's); exact by enumeration on the river against one range.
#include <span>

#include "odds/random.h"
#include "strong/ranges.h"
#include "strong/seat_view.h"

namespace holdem::strong {

constexpr int kEquitySamples = 256;

double equityAgainstRanges(const OwnHole& hole, const BoardCards& board,
                           std::span<const Weights* const> ranges, odds::SampleRandom& random,
                           int samples = kEquitySamples);

}  // namespace holdem::strong
