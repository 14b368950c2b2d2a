#include "standard/opponent_choice.h"

#include <algorithm>

#include "opponents/raise_odds.h"
#include "opponents/respond.h"

namespace holdem::standard {

Choice opponentChoice(StandardTable& st, int seat) {
  TableState& ts = st.table;
  const std::int32_t toMatch = owed(st, seat);
  const bool mayRaise = mayBetOrRaise(st, seat);
  ts.toCall = std::min(toMatch, ts.cash[seat]);
  if (toMatch == 0) {
    const bool wantsRaise = chooseRaise(ts, seat, ts.random) != 0;
    return wantsRaise && mayRaise ? Choice::BetOrRaise : Choice::CheckOrCall;
  }
  if (respond(ts, seat, ts.random) == Answer::Fold) return Choice::Fold;
  if (mayRaise && chooseRaise(ts, seat, ts.random) != 0) return Choice::BetOrRaise;
  return Choice::CheckOrCall;
}

}  // namespace holdem::standard
