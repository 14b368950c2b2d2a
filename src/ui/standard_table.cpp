#include "ui/standard_table.h"

#include <algorithm>

#include "ui/bet_amounts.h"

namespace holdem::ui {

TableState standardPictureState(const standard::StandardTable& st) {
  TableState ts = st.table;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (standard::allIn(st, seat)) ts.cash[seat] = st.handBet[seat];
  return ts;
}

TableExtras standardTableExtras(const standard::StandardTexts& texts) {
  return TableExtras{texts.roundBet, texts.dealer, texts.toAct};
}

ButtonTips standardButtonTips(const standard::StandardTable& st) {
  const UserActions& offered = st.table.actions;
  const StandardBetAmounts amounts = userBetAmounts(st);
  const QString callKeys = " (C or Space)";
  const QString raiseKeys = " (R)";
  ButtonTips tips;
  if (!offered.checkOrCall)
    tips.checkOrCall = "Check, or call the bet" + callKeys;
  else if (amounts.call == 0)
    tips.checkOrCall = "Check" + callKeys;
  else
    tips.checkOrCall =
        QString(amounts.callAllIn ? "All-in %1" : "Call %1").arg(amounts.call) + callKeys;
  if (!offered.raise)
    tips.raise = "Bet or raise" + raiseKeys;
  else if (amounts.raiseAllIn)
    tips.raise = QString("All-in %1").arg(amounts.raisePaid) + raiseKeys;
  else
    tips.raise = QString(st.bets == 0 ? "Bet %1" : "Raise to %1").arg(amounts.raiseTo) + raiseKeys;
  return tips;
}

std::optional<OddsSpot> standardOddsSpot(const standard::StandardTable& st) {
  const TableState& ts = st.table;
  if (!st.handRuns || st.inHand[You] == 0 || ts.stage >= Stage::Showdown) return std::nullopt;
  int opponents = 0;
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) opponents += st.inHand[seat];
  if (opponents == 0) return std::nullopt;
  // The classic spot of the same cards and board, with the standard table's figures.
  TableState seen = ts;
  seen.actions.checkOrCall = true;
  seen.cash[You] = 1;
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
    seen.folded[seat] = st.inHand[seat] == 0;
    seen.cash[seat] = 1;
  }
  std::optional<OddsSpot> spot = oddsSpot(seen);
  if (!spot) return std::nullopt;
  spot->pot = ts.pot;
  spot->toCall = std::max(0, std::min(standard::owed(st, You), ts.cash[You]));
  return spot;
}

}  // namespace holdem::ui
