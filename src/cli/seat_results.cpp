#include "cli/seat_results.h"

#include <cmath>

namespace holdem::cli {

namespace {
constexpr double kZ95 = 1.959964;  // the normal quantile of a two-sided 95% interval
constexpr double kPerHundred = 100;
}  // namespace

void SeatResults::onGameEvent(const GameEvent& e, const TableState& ts) {
  switch (e.kind) {
    case EventKind::HandStarted:
      open_ = true;
      net_.fill(0);
      bigBet_ = ts.bigBet;
      for (int s = 0; s < kSeatCount; ++s) dealtIn_[s] = ts.sitsOut[s] == 0;
      break;
    case EventKind::PostSmallBlind:
    case EventKind::PostBigBlind:
    case EventKind::Call:
    case EventKind::Raise:
      if (open_) net_[e.seat] -= e.amount;
      break;
    case EventKind::Win:
      if (open_) net_[e.seat] += e.amount;
      break;
    case EventKind::HandEnded: {
      if (!open_ || bigBet_ <= 0) break;
      open_ = false;
      double group = 0;
      bool anyTogether = false;
      for (int s = 0; s < kSeatCount; ++s) {
        if (!dealtIn_[s]) continue;
        const double bigBets = static_cast<double>(net_[s]) / bigBet_;
        add(seats_[s], bigBets);
        if (together_[s]) {
          group += bigBets;
          anyTogether = true;
        }
      }
      if (anyTogether) add(group_, group);
      break;
    }
    case EventKind::MatchStarted:
      open_ = false;  // a hand cut short by New game is no hand played
      break;
    default:
      break;
  }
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
  r.bbPer100 = kPerHundred * mean;
  r.low = kPerHundred * (mean - half);
  r.high = kPerHundred * (mean + half);
  return r;
}

}  // namespace holdem::cli
