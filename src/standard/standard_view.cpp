#include "standard/standard_view.h"

#include <algorithm>

namespace holdem::standard {

TableState pictureState(const StandardTable& st) {
  TableState ts = st.table;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (allIn(st, seat)) ts.cash[seat] = st.handBet[seat];
  return ts;
}

std::optional<OddsSpot> oddsSpot(const StandardTable& st) {
  const TableState& ts = st.table;
  if (!handRuns(st) || st.inHand[You] == 0 || ts.stage >= Stage::Showdown) return std::nullopt;
  int opponents = 0;
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) opponents += st.inHand[seat];
  if (opponents == 0) return std::nullopt;
  // The classic spot of the same cards and board, with the standard table's figures.
  TableState seen = ts;
  seen.cash[You] = 1;
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
    seen.folded[seat] = st.inHand[seat] == 0;
    seen.cash[seat] = 1;
  }
  std::optional<OddsSpot> spot = holdem::oddsSpot(seen);
  if (!spot) return std::nullopt;
  spot->pot = ts.pot;
  spot->toCall = std::max(0, std::min(owed(st, You), ts.cash[You]));
  return spot;
}

}  // namespace holdem::standard
