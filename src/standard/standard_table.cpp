#include "standard/standard_table.h"

#include <numeric>

namespace holdem::standard {

std::array<bool, kSeatCount> strongSeatsOf(Opponents opponents) {
  constexpr std::array<bool, kSeatCount> kMixedStrong{false, true, false, true,
                                                      false, true, false, true};
  std::array<bool, kSeatCount> strong{};
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
    strong[seat] =
        opponents == Opponents::Strong || (opponents == Opponents::Mixed && kMixedStrong[seat]);
  return strong;
}

void seatOpponents(StandardTable& st, Opponents opponents) {
  st.strongSeat = strongSeatsOf(opponents);
}

int seatsInHand(const StandardTable& st) {
  return std::accumulate(st.inHand.begin(), st.inHand.end(), 0);
}

int seatsInPlay(const StandardTable& st) {
  int n = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) n += inPlay(st, seat);
  return n;
}

std::int32_t betOfRound(const StandardTable& st) {
  return betsBig(st.table.stage) ? st.table.bigBet : st.table.smallBet;
}

bool anotherCouldAnswer(const StandardTable& st, int seat) {
  for (int s = 0; s < kSeatCount; ++s)
    if (s != seat && inPlay(st, s) && st.table.cash[s] > owed(st, s)) return true;
  return false;
}

bool mayBetOrRaise(const StandardTable& st, int seat) {
  if ((st.raisesCapped && st.bets >= kBetCap) || st.mayRaise[seat] == 0) return false;
  if (st.table.cash[seat] <= owed(st, seat)) return false;
  return anotherCouldAnswer(st, seat);
}

bool standardStateIsOk(const StandardTable& st) {
  if (!stateIsOk(st.table)) return false;
  std::int64_t putIn = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (st.table.cash[seat] < 0 || st.roundBet[seat] < 0 || st.roundBet[seat] > st.handBet[seat])
      return false;
    if (st.roundBet[seat] > st.currentBet) return false;
    putIn += st.handBet[seat];
  }
  if (handRuns(st) && putIn != st.table.pot) return false;
  if (st.fullBet > st.currentBet) return false;
  return st.bets >= 0 && (!st.raisesCapped || st.bets <= kBetCap);
}

}  // namespace holdem::standard
