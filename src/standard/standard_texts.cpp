#include "standard/standard_texts.h"

#include <string_view>
#include <vector>

#include "core/options.h"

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

namespace {

// The side pots in the order they were made; a hand of eight seats makes at most six.
constexpr std::array<std::string_view, kSeatCount - 2> kSidePotOrdinals{
    "first", "second", "third", "fourth", "fifth", "sixth"};

// "the main pot", then "the side pot" when there is one, else "the first side pot", ...
std::string potName(int pot, int pots) {
  if (pot == 0) return "the main pot";
  if (pots == 2) return "the side pot";
  return "the " + std::string(kSidePotOrdinals[static_cast<std::size_t>(pot - 1)]) + " side pot";
}

// "Freak", "You and Geek", "Freak, Geek and Master".
std::string namesOf(const std::array<bool, kSeatCount>& seats) {
  std::vector<std::string_view> names;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (seats[seat]) names.push_back(kSeatNames[seat]);
  std::string line;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) line += i + 1 == names.size() ? " and " : ", ";
    line += names[i];
  }
  return line;
}

}  // namespace

std::string potsResultLine(const StandardTable& st) {
  const int pots = st.potsWon;
  if (st.table.result.outcome != Outcome::Showdown || pots < 2) return "";
  bool sameWinners = true;
  for (int i = 1; i < pots; ++i) sameWinners = sameWinners && st.potWinners[i] == st.potWinners[0];
  if (sameWinners) return "";
  // The verb is said once, with the first pot's winners: "You and Geek win the main pot, ...".
  const auto& first = st.potWinners[0];
  int firstWinners = 0;
  for (bool won : first) firstWinners += won;
  std::string line =
      namesOf(first) + (first[You] || firstWinners > 1 ? " win " : " wins ") + potName(0, pots);
  for (int i = 1; i < pots; ++i) line += ", " + namesOf(st.potWinners[i]) + " " + potName(i, pots);
  return line;
}

StandardTexts standardTexts(const StandardTable& st) {
  const TableState& ts = st.table;
  StandardTexts t;
  t.table = tableTexts(ts);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // The showdown names the hands; until then the label says what the seat did last.
    if (ts.status[seat].status != Status::Hand)
      t.table.status[seat] = actionText(st.action[seat], seat);
    if (handRuns(st) && st.roundBet[seat] > 0) t.roundBet[seat] = std::to_string(st.roundBet[seat]);
    t.dealer[seat] = seat == st.button;
    t.toAct[seat] = handRuns(st) && seat == st.toAct;
  }
  if (ts.actions.caption == CheckOrCall::Call && ts.actions.checkOrCall)
    t.table.checkOrCall.caption = "Call " + std::to_string(ts.toCall);
  t.table.raise.caption = st.bets == 0 ? "Bet" : "Raise";
  if (std::string pots = potsResultLine(st); !pots.empty()) t.table.result = std::move(pots);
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
