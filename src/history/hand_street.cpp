/*
 * Walks a recorded hand to tell which streets it reached and what each seat has put in. A
 * StreetLedger serves one hand: take() carries running totals from call to call, so it needs the
 * actions in order, street events included.
 */
#include "history/hand_street.h"

#include <algorithm>

namespace holdem::history {

std::string_view streetName(Stage street) {
  switch (street) {
    case Stage::PreFlop:
      return "Preflop";
    case Stage::Flop:
      return "Flop";
    case Stage::Turn:
      return "Turn";
    case Stage::River:
      return "River";
    case Stage::Showdown:
      return "Showdown";
  }
  return "";
}

int boardCardsReached(const HandRecord& h) {
  for (Stage s : {Stage::River, Stage::Turn, Stage::Flop})
    if (reached(h, s)) return boardCardsShown(s);
  return 0;
}

StreetLedger::StreetLedger(const HandRecord& h) : highest_(h.bigBlind) {
  // Folds are gathered ahead, so foldStreet is complete before the first take().
  for (const HandAction& a : h.actions)
    if (a.kind == HandActionKind::Fold) foldStreet[static_cast<std::size_t>(a.seat)] = a.stage;
}

StreetLedger::Step StreetLedger::take(const HandAction& a) {
  const auto seat = static_cast<std::size_t>(a.seat);
  Step step;
  switch (a.kind) {
    case HandActionKind::Flop:
    case HandActionKind::Turn:
    case HandActionKind::River:
      total_.fill(0);
      highest_ = 0;
      break;
    case HandActionKind::PostSmallBlind:
    case HandActionKind::PostBigBlind:
    case HandActionKind::Call:
      total_[seat] += a.amount;
      highest_ = std::max(highest_, total_[seat]);
      step.streetTotal = total_[seat];
      break;
    case HandActionKind::Raise:
      step.isBet = a.stage != Stage::PreFlop && highest_ == 0;
      total_[seat] += a.amount;
      step.streetTotal = total_[seat];
      // With the highest total at 20, a seat with 10 in that adds 30 reaches 40 and raises by 20.
      step.raisedBy = total_[seat] > highest_ ? total_[seat] - highest_ : a.amount;
      highest_ = std::max(highest_, total_[seat]);
      break;
    default:
      break;
  }
  return step;
}

}  // namespace holdem::history
