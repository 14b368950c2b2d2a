#pragma once
// The rates a strong opponent reads from what it has observed of a seat, each starting from a
// prior (a typical limit player's, worth some hands of observation) so that a few hands move it
// little and many hands move it to the seat's own.
#include "strong/seat_view.h"

namespace holdem::strong {

struct SeatRates {
  double voluntary;     // share of hands played by choice (VPIP)
  double preflopRaise;  // share of hands raised pre-flop (PFR)
  double aggression;    // share of post-flop actions that bet or raise
  double foldToBet;     // share of post-flop bets faced that it folds to
};

// A typical player, and how many observations the prior counts as.
constexpr SeatRates kPriorRates{0.30, 0.12, 0.30, 0.40};
constexpr double kPriorHands = 30;

SeatRates ratesOf(const Tendencies& t);

// Adds one finished hand's public actions to every seat's tendencies; dealtIn marks the seats
// dealt into it.
void observeHand(PerSeat<Tendencies>& observed, const ActionLog& log,
                 const PerSeat<std::uint8_t>& dealtIn);

}  // namespace holdem::strong
