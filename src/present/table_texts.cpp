#include "present/table_texts.h"

#include "eval/hand_names.h"

namespace holdem {

std::string statusText(const SeatStatus& s) {
  switch (s.status) {
    case Status::Blank:
      return "";
    case Status::SmallBlind:
      return "small blind";
    case Status::BigBlind:
      return "big blind";
    case Status::Calls:
      return "Calls";
    case Status::Check:
      return "Check";
    case Status::Raises:
      return "Raises";
    case Status::Folds:
      return "Folds";
    case Status::YouFold:
      return "you fold";
    case Status::Hand:
      return handName(s.handStrength);
  }
  return "";
}

// "Geek wins", "You , Master win": each winner in seat order, after the first with ", " before
// it; "win" when the user or more than one seat has won.
std::string resultLine(const HandResult& result) {
  switch (result.outcome) {
    case Outcome::None:
      return "";
    case Outcome::Uncontested:
      return std::string(kUncontestedResult);
    case Outcome::Showdown:
      break;
  }
  std::string line;
  int winners = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!result.winners[seat]) continue;
    if (winners++ > 0) line += ", ";
    line += kSeatNames[seat];
    line += ' ';
  }
  line += (result.winners[You] || winners > 1) ? "win" : "wins";
  return line;
}

std::string_view checkOrCallCaption(CheckOrCall caption) {
  switch (caption) {
    case CheckOrCall::Unset:
      return "";
    case CheckOrCall::Check:
      return "Check";
    case CheckOrCall::Call:
      return "Call";
  }
  return "";
}

TableTexts tableTexts(const TableState& ts) {
  TableTexts t;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    t.status[seat] = statusText(ts.status[seat]);
    t.yellow[seat] = ts.status[seat].highlighted;
    t.cash[seat] = std::to_string(ts.cash[seat]);
  }
  t.pot = std::to_string(ts.pot);
  t.result = resultLine(ts.result);
  t.deal = {ts.actions.deal, ""};
  t.checkOrCall = {ts.actions.checkOrCall, std::string(checkOrCallCaption(ts.actions.caption))};
  t.raise = {ts.actions.raise, ""};
  t.fold = {ts.actions.fold, ""};
  t.smallBet = std::to_string(ts.smallBet);
  t.bigBet = std::to_string(ts.bigBet);
  return t;
}

}  // namespace holdem
