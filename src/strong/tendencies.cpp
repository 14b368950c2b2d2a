#include "strong/tendencies.h"

namespace holdem::strong {

namespace {

double withPrior(double count, double total, double prior) {
  return (count + prior * kPriorHands) / (total + kPriorHands);
}

}  // namespace

SeatRates ratesOf(const Tendencies& t) {
  const double postflop = t.postflopAggressive + t.postflopCalls + t.postflopChecks;
  return {withPrior(t.voluntary, t.hands, kPriorRates.voluntary),
          withPrior(t.preflopRaises, t.hands, kPriorRates.preflopRaise),
          withPrior(t.postflopAggressive, postflop, kPriorRates.aggression),
          withPrior(t.foldsToBets, t.betsFaced, kPriorRates.foldToBet)};
}

void observeHand(PerSeat<Tendencies>& observed, const ActionLog& log,
                 const PerSeat<std::uint8_t>& dealtIn) {
  PerSeat<bool> voluntary{}, raised{};
  Street street = Street::PreFlop;
  bool betWaiting = false;  // someone has bet in this post-flop round
  for (int i = 0; i < log.count(); ++i) {
    const PublicAction& a = log.items[i];
    if (a.street != street) {
      street = a.street;
      betWaiting = false;
    }
    Tendencies& t = observed[a.seat];
    if (street == Street::PreFlop) {
      voluntary[a.seat] |= a.move == Move::Call || a.move == Move::BetOrRaise;
      raised[a.seat] |= a.move == Move::BetOrRaise;
      continue;
    }
    if (betWaiting &&
        (a.move == Move::Call || a.move == Move::Fold || a.move == Move::BetOrRaise)) {
      ++t.betsFaced;
      t.foldsToBets += a.move == Move::Fold;
    }
    t.postflopAggressive += a.move == Move::BetOrRaise;
    t.postflopCalls += a.move == Move::Call;
    t.postflopChecks += a.move == Move::Check;
    betWaiting |= a.move == Move::BetOrRaise;
  }
  for (int s = 0; s < kSeats; ++s) {
    if (!dealtIn[s]) continue;
    ++observed[s].hands;
    observed[s].voluntary += voluntary[s];
    observed[s].preflopRaises += raised[s];
  }
}

}  // namespace holdem::strong
