#include "odds/user_odds.h"

#include <algorithm>

namespace holdem::odds {

EquityQuery userQuery(const UserSpot& spot) {
  EquityQuery query;
  const auto [a, b] = spot.hole;
  query.players.push_back({{{std::max(a, b), std::min(a, b)}}, false});
  for (int i = 0; i < spot.opponents; ++i) query.players.push_back({{}, true});
  query.board = spot.board;
  return query;
}

EquityOptions userOptions(std::optional<std::uint64_t> seed) {
  EquityOptions options;
  options.targetError = kUserTargetError;
  options.maxSamples = kUserMaxSamples;
  options.seed = seed;
  options.timeLimit = seed ? std::chrono::microseconds{} : kUserTimeLimit;
  options.errorPlayer = 0;
  options.onlyPlayer = 0;
  options.errorOf = ErrorOf::Win;
  return options;
}

}  // namespace holdem::odds
