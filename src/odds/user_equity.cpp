#include "odds/user_equity.h"

#include "odds/showdown_equity.h"

namespace holdem::odds {

EquityResult computeEquityOnEveryCore(const EquityRequest& request, std::stop_token stop) {
  EquityQuery query;
  query.players.push_back(
      {{{std::max(request.hole[0], request.hole[1]), std::min(request.hole[0], request.hole[1])}},
       false});
  for (int i = 0; i < request.opponents; ++i) query.players.push_back({{}, true});
  query.board = request.board;
  EquityOptions options;
  options.targetError = request.targetError;
  options.maxSamples = request.maxSamples;
  options.seed = request.seed;
  options.timeLimit = request.timeLimit;
  options.sampleAlways = request.sampleAlways;
  options.errorPlayer = 0;
  const EquityOutcome outcome = computeShowdownEquity(query, options, stop);
  EquityResult result;
  if (!outcome.answer) {
    result.cancelled = true;
    return result;
  }
  const EquityAnswer& a = *outcome.answer;
  result.win = a.players[0].win;
  result.tie = a.players[0].tie;
  result.lose = std::max(0.0, 1 - result.win - result.tie);
  result.method = a.exact ? EquityMethod::Exact : EquityMethod::Sampled;
  result.trials = a.trials;
  result.standardError = a.players[0].standardError;
  result.ms = a.ms;
  result.cancelled = a.cancelled;
  return result;
}

}  // namespace holdem::odds
