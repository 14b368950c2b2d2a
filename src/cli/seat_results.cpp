#include "cli/seat_results.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "stats/big_bets.h"

namespace holdem::cli {

namespace {
constexpr double kZ95 = 1.959964;  // the normal quantile of a two-sided 95% interval
}  // namespace

void SeatResults::onMatchEvent(const MatchEvent& event) {
  if (const auto* started = std::get_if<HandStartedEvent>(&event)) return start(*started);
  if (const auto* ended = std::get_if<HandEndedEvent>(&event)) return end(*ended);
  if (const auto* action = std::get_if<ActionEvent>(&event); action && open_)
    net_[action->seat] -= action->amount;
}

void SeatResults::start(const HandStartedEvent& e) {
  open_ = true;
  net_.fill(0);
  bigBet_ = e.bigBet;
  dealtIn_ = e.dealtIn;
  net_[e.smallBlindSeat] -= e.smallBlindPosted;
  net_[e.bigBlindSeat] -= e.bigBlindPosted;
}

void SeatResults::end(const HandEndedEvent& e) {
  if (!open_) return;
  // A hand cut short by New game is no hand played.
  if (e.ending == HandEnding::Abandoned) {
    open_ = false;
    return;
  }
  if (bigBet_ <= 0) return;
  open_ = false;
  for (int i = 0; i < e.potCount; ++i)
    for (int s = 0; s < kSeatCount; ++s) net_[s] += e.pots[i].won[s];
  for (int s = 0; s < kSeatCount; ++s) net_[s] += e.returned[s];
  double group = 0;
  bool anyTogether = false;
  for (int s = 0; s < kSeatCount; ++s) {
    if (!dealtIn_[s]) continue;
    const double bigBets = stats::bigBetsOf(net_[s], bigBet_);
    add(seats_[s], bigBets);
    if (together_[s]) {
      group += bigBets;
      anyTogether = true;
    }
  }
  if (anyTogether) add(group_, group);
}

void SeatResults::add(Sums& s, double bigBets) {
  ++s.hands;
  s.sum += bigBets;
  s.squares += bigBets * bigBets;
}

WinRate SeatResults::rateOf(const Sums& s) {
  WinRate r;
  r.hands = s.hands;
  if (s.hands == 0) return r;
  const double n = static_cast<double>(s.hands);
  const double mean = s.sum / n;
  const double variance =
      s.hands > 1 ? std::max(s.squares / n - mean * mean, 0.0) * n / (n - 1) : 0;
  const double half = kZ95 * std::sqrt(variance / n);
  r.bbPer100 = stats::bbPer100(s.sum, s.hands);
  // The interval's ends are the mean per hand, less or more the half width, at the same rate.
  r.low = stats::bbPer100(mean - half, 1);
  r.high = stats::bbPer100(mean + half, 1);
  return r;
}

}  // namespace holdem::cli
