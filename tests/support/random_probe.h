#pragma once
// The generator seen from outside: states whose next rolls are chosen ones, and how many draws
// lie between two states.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "table/random.h"

namespace holdem::testing {

// A generator whose next rolls are the given ones (found by search; keep the list short).
inline Random randomForRolls(std::initializer_list<int> rolls) {
  constexpr std::uint64_t kSearchLimit = 100'000'000;
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ull;  // visits states far apart
  for (std::uint64_t k = 1; k < kSearchLimit; ++k) {
    Random probe{k * kSpread};
    bool all = true;
    for (int roll : rolls)
      if (probe.rollPercent() != roll) {
        all = false;
        break;
      }
    if (all) return Random{k * kSpread};
  }
  throw std::runtime_error("no generator state gives these rolls");
}

// The generator after n more draws.
inline Random randomAfterDraws(Random random, int n) {
  for (int i = 0; i < n; ++i) random.next();
  return random;
}

// How many draws take the generator from `from` to `to`, or -1 beyond limit.
inline int drawsBetween(Random from, const Random& to, int limit = 100000) {
  for (int n = 0; n <= limit; ++n) {
    if (from.state == to.state) return n;
    from.next();
  }
  return -1;
}

}  // namespace holdem::testing
