#pragma once
// Every seat's winnings in big bets per 100 hands, with a 95% confidence interval, from the
// match events of the hands played to their end: what each seat paid in and was paid, over the
// big bet of that hand. Hands abandoned by a New game are left out.
#include <array>
#include <cstdint>

#include "events.h"

namespace holdem::cli {

struct WinRate {
  double bbPer100 = 0;
  double low = 0, high = 0;  // the 95% interval
  std::int64_t hands = 0;
};

class SeatResults : public MatchListener {
public:
  // `together`: seats whose winnings are also summed per hand into one figure.
  explicit SeatResults(const std::array<bool, kSeatCount>& together = {}) : together_(together) {}
  void onMatchEvent(const MatchEvent& event) override;

  WinRate seat(int s) const { return rateOf(seats_[s]); }
  WinRate together() const { return rateOf(group_); }

private:
  struct Sums {
    std::int64_t hands = 0;
    double sum = 0, squares = 0;  // of each hand's winnings in big bets
  };
  static WinRate rateOf(const Sums& s);
  static void add(Sums& s, double bigBets);
  void start(const HandStartedEvent& e);
  void end(const HandEndedEvent& e);

  std::array<bool, kSeatCount> together_;
  std::array<Sums, kSeatCount> seats_{};
  Sums group_{};
  std::array<std::int64_t, kSeatCount> net_{};
  std::array<bool, kSeatCount> dealtIn_{};
  std::int32_t bigBet_ = 0;
  bool open_ = false;  // a hand is being followed
};

}  // namespace holdem::cli
