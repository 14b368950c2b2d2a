#pragma once
// An equity benchmark's run that checks its answer: the query asked at every iteration, then the
// trials and the first player's equity (in units of `scale`, a millionth or a billionth) against
// the pinned figures, so that a faster run of a different answer shows as an error.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "odds/showdown_equity.h"

namespace holdem::bench {

inline odds::EquityQuery equityQueryOf(const std::vector<const char*>& players, const char* board) {
  odds::EquityQuery q;
  for (const char* p : players) q.players.push_back(*odds::playerFromText(p));
  q.board = *odds::parseCards(board);
  return q;
}

// The answer after the run, or none after the error it gave.
inline std::optional<odds::EquityAnswer> runPinned(benchmark::State& state,
                                                   const odds::EquityQuery& query,
                                                   const odds::EquityOptions& options,
                                                   std::uint64_t trials, long long firstEquity,
                                                   double scale) {
  odds::EquityOutcome outcome;
  for (auto _ : state) {
    outcome = odds::computeShowdownEquity(query, options);
    benchmark::DoNotOptimize(outcome);
  }
  if (!outcome.answer) {
    state.SkipWithError(outcome.error.c_str());
    return std::nullopt;
  }
  const odds::EquityAnswer& a = *outcome.answer;
  const auto scaled = std::llround(a.players[0].equity * scale);
  state.counters["trials"] = static_cast<double>(a.trials);
  state.counters["threads"] = a.threads;
  if (a.trials != trials || scaled != firstEquity)
    state.SkipWithError(("answer " + std::to_string(a.trials) + " trials, first equity " +
                         std::to_string(scaled) + "; pinned " + std::to_string(trials) + ", " +
                         std::to_string(firstEquity))
                            .c_str());
  return a;
}

}  // namespace holdem::bench
