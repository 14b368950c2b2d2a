#pragma once
// Plays many deals with a scripted user and checks the game's invariants after every action.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "cli/seat_results.h"
#include "cli/session.h"

namespace holdem::cli {

// random clicks and options; always check or call; always bet or raise; the chart-playing
// tight-aggressive user; raise-or-fold with the top 20% of hands (user_policies.h).
enum class Policy { Random, Passive, Aggressive, Solid, TopTwenty };

struct SimulationSummary {
  std::int64_t deals = 0;      // hands dealt: start-up, Deal and New game
  std::int64_t showdowns = 0;  // hands that ended in a showdown
  std::int64_t matches = 0;    // match ends ("Game over")
  std::int64_t actions = 0;    // clicks and entries of the scripted user
  std::array<std::int64_t, kSeatCount> wins{};
  // Big bets per 100 hands of each seat, and of the strong seats together at a mixed table,
  // when the run measured them.
  std::optional<std::array<WinRate, kSeatCount>> winRates;
  std::optional<WinRate> strongSeats;
  double handsPerSecond = 0;
  std::string violation;  // the first broken invariant, empty when none
};

// Plays until `deals` hands have been dealt (counting the start-up hand), or until an invariant
// breaks, under the session's rules. policySeed drives the scripted user's choices; the game's own
// seed comes from the session's clock. The session must have been started. Every hand's events
// are checked (cli/match_event_check.h) only when checkMoney is set.
SimulationSummary simulate(Session& s, std::int64_t deals, Policy policy, std::uint64_t policySeed,
                           bool checkMoney = true);

std::string summaryLine(const SimulationSummary& summary);

// The loop of both rule sets' simulators: runs step until the deals are dealt, a violation is
// found or no progress is made, counting the actions and the hands per second.
void runSimulation(SimulationSummary& summary, std::int64_t deals,
                   const std::function<void()>& step);

}  // namespace holdem::cli
