#pragma once
// Winnings in big bets: each hand's net over that hand's big bet, and their mean per 100 hands.
// The simulator's seat results and the history's figures both measure a seat with these.
#include <cstdint>

namespace holdem::stats {

// A hand's net chips in big bets of that hand.
double bigBetsOf(std::int64_t net, std::int32_t bigBet);

// The big bets won per 100 hands, from their sum over the hands played.
double bbPer100(double bigBets, std::int64_t hands);

}  // namespace holdem::stats
