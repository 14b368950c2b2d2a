#pragma once
// The user's chances against K unknown hands, the question of the odds line and of --odds, put to
// the equity engine as one fixed hand against K random ones: exact on the flop, turn and river
// against one or two hands, otherwise sampled until the user's win chance has a standard error
// of 0.001 (or 40 ms, or the sample limit).
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "odds/showdown_equity.h"

namespace holdem::odds {

constexpr int kMinOpponents = 1;
constexpr int kMaxOpponents = 7;
constexpr std::uint64_t kUserMaxSamples = 10'000'000;
constexpr double kUserTargetError = 0.001;
constexpr std::chrono::milliseconds kUserTimeLimit{40};

// What the user knows: the hole cards, the board shown and how many opponents are in.
struct UserSpot {
  std::array<CardIndex, 2> hole{};
  std::vector<CardIndex> board;  // 0, 3, 4 or 5 cards
  int opponents = kMinOpponents;
  friend bool operator==(const UserSpot&, const UserSpot&) = default;
};

// The user is the query's first player.
EquityQuery userQuery(const UserSpot& spot);

// On every core; the error is of the user's win chance alone. A time limit makes the number of
// samples depend on the machine, so a reproducible run (a seed) has none.
EquityOptions userOptions(std::optional<std::uint64_t> seed = std::nullopt);

// The user's chance of losing to the best of the opponents' hands.
inline double loseChance(const PlayerEquity& user) {
  const double lose = 1 - user.win - user.tie;
  return lose > 0 ? lose : 0;
}

}  // namespace holdem::odds
