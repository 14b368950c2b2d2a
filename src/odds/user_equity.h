#pragma once
// The user's chances against K unknown hands (the odds line's question) answered by the equity
// engine on every core: the same request and result as computeEquity.
#include <stop_token>

#include "odds/equity.h"

namespace holdem::odds {

// Requires a valid request. Sampling stops at the request's target error of the user's equity,
// its sample limit or its time limit; the win chance is the user's alone.
EquityResult computeEquityOnEveryCore(const EquityRequest& request, std::stop_token stop = {});

}  // namespace holdem::odds
