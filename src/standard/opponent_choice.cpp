#include "standard/opponent_choice.h"

#include <algorithm>

#include "opponents/raise_odds.h"
#include "opponents/respond.h"

namespace holdem::standard {

OpponentInput opponentInput(const StandardTable& st, int seat) {
  const TableState& ts = st.table;
  OpponentInput in;
  in.sight.stage = ts.stage;
  in.sight.hole = ts.hole[seat];
  in.sight.board = shownBoard(ts.board, ts.stage);
  // What the seat adds, no more than its chips: a short seat answers as to an all-in call.
  in.sight.toCall = std::min(owed(st, seat), ts.cash[seat]);
  in.sight.cash = ts.cash[seat];
  in.sight.bet = betOfRound(st);
  in.sight.looseBettor = ts.looseBettor == 1;
  in.levelThreshold = ts.levelThreshold;
  in.userHole = ts.hole[You];
  return in;
}

Choice opponentChoice(StandardTable& st, int seat) {
  Random& random = st.table.random;
  const OpponentInput in = opponentInput(st, seat);
  const bool mayRaise = mayBetOrRaise(st, seat);
  if (owed(st, seat) == 0) {
    const bool wantsRaise = chooseRaise(in.sight, random) != 0;
    return wantsRaise && mayRaise ? Choice::BetOrRaise : Choice::CheckOrCall;
  }
  if (respond(in, random) == Answer::Fold) return Choice::Fold;
  if (mayRaise && chooseRaise(in.sight, random) != 0) return Choice::BetOrRaise;
  return Choice::CheckOrCall;
}

}  // namespace holdem::standard
