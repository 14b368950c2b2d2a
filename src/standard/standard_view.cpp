#include "standard/standard_view.h"

#include <algorithm>

namespace holdem::standard {

std::optional<OddsSpot> oddsSpot(const StandardTable& st) {
  const TableState& ts = st.table;
  if (!handRuns(st) || st.inHand[You] == 0) return std::nullopt;
  UserSight sight{ts.hole[You], ts.board, ts.stage, 0, ts.pot, 0};
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) sight.opponentsIn += st.inHand[seat];
  sight.toCall = std::max(0, std::min(owed(st, You), ts.cash[You]));
  return oddsSpotOf(sight);
}

}  // namespace holdem::standard
