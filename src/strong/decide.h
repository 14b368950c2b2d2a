#pragma once
// A strong opponent's decision, from its SeatView and its style alone.
//  - Pre-flop: its hand's percentile in our equity chart against ranges by position: opening
//    wider the fewer seats are left to act, calling and re-raising against the raiser's range
//    as wide as that seat has been seen to raise.
//  - After the flop: its equity against every opponent's estimated range (ranges.h), against
//    the pot odds (with implied odds for draws before the river); value bets and raises above
//    thresholds that rise with the number of opponents and the raises made; semi-bluffs with
//    draws; bluffs at the frequency a bet of that size needs to leave a caller nothing to gain,
//    scaled by how often the seat bet into folds; check-raises out of position.
// The same view (with its seed) always gives the same decision.
#include "strong/seat_view.h"
#include "strong/styles.h"

namespace holdem::strong {

enum class Decision : std::uint8_t { Fold, CheckOrCall, BetOrRaise };

// What a decision was made from, for tests and tuning.
struct Judgement {
  Decision decision = Decision::CheckOrCall;
  double equity = 0;     // against the ranges (post-flop), or the pre-flop percentile
  double potOdds = 0;    // the share of the pot a call would pay for, implied odds included
  bool drawing = false;  // a flush or open-ended straight draw with cards to come
};

Judgement judge(const SeatView& v, const Style& style);

inline Decision decide(const SeatView& v, const Style& style) { return judge(v, style).decision; }

}  // namespace holdem::strong
