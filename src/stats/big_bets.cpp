/*
 * Turns net chips into big bets and a per-100-hands mean; callers must keep both divisors above
 * zero.
 */
#include "stats/big_bets.h"

namespace holdem::stats {

namespace {
constexpr double kPerHundred = 100.0;
}  // namespace

double bigBetsOf(std::int64_t net, std::int32_t bigBet) {
  return static_cast<double>(net) / bigBet;
}

double bbPer100(double bigBets, std::int64_t hands) {
  return kPerHundred * bigBets / static_cast<double>(hands);
}

}  // namespace holdem::stats
