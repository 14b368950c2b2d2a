#include "standard/standard_texts.h"

#include "flow/options.h"

namespace holdem::standard {

std::string actionText(SeatAction action, int seat) {
  switch (action) {
    case SeatAction::None:
      return "";
    case SeatAction::SmallBlind:
      return "small blind";
    case SeatAction::BigBlind:
      return "big blind";
    case SeatAction::Check:
      return "Check";
    case SeatAction::Bet:
      return "Bets";
    case SeatAction::Call:
      return "Calls";
    case SeatAction::Raise:
      return "Raises";
    case SeatAction::Fold:
      return seat == You ? "you fold" : "Folds";
    case SeatAction::AllIn:
      return "All-in";
  }
  return "";
}

StandardTexts standardTexts(const StandardTable& st) {
  const TableState& ts = st.table;
  StandardTexts t;
  t.table = tableTexts(ts);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // The showdown names the hands; until then the label says what the seat did last.
    if (ts.status[seat].status != Status::Hand)
      t.table.status[seat] = actionText(st.action[seat], seat);
    if (st.handRuns && st.roundBet[seat] > 0) t.roundBet[seat] = std::to_string(st.roundBet[seat]);
    t.dealer[seat] = seat == st.button;
    t.toAct[seat] = st.handRuns && seat == st.toAct;
  }
  if (ts.actions.caption == CheckOrCall::Call && ts.actions.checkOrCall)
    t.table.checkOrCall.caption = "Call " + std::to_string(ts.toCall);
  t.table.raise.caption = st.bets == 0 ? "Bet" : "Raise";
  // The options panel shows the limit chosen, which the next deal takes up.
  if (st.pendingLimitStep) {
    TableState chosen;
    setLimitStep(chosen, *st.pendingLimitStep);
    t.table.smallBet = std::to_string(chosen.smallBet);
    t.table.bigBet = std::to_string(chosen.bigBet);
  }
  return t;
}

}  // namespace holdem::standard
