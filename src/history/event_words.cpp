#include "history/event_words.h"

#include <array>
#include <string_view>

#include "eval/hand_names.h"
#include "history/card_text.h"

namespace holdem::history {
namespace {

// The verb for an opponent and for the user, who is addressed as "You".
struct Verb {
  std::string_view opponent, user;
};
const Verb& verbOf(EventKind kind) {
  // clang-format off
  //                                         opponent                     user
  static constexpr Verb kSmallBlind{        "posts the small blind",     "post the small blind"};
  static constexpr Verb kBigBlind{          "posts the big blind",       "post the big blind"};
  static constexpr Verb kCall{              "calls",                     "call"};
  static constexpr Verb kCheck{             "checks",                    "check"};
  static constexpr Verb kRaise{             "raises",                    "raise"};
  static constexpr Verb kFold{              "folds",                     "fold"};
  static constexpr Verb kWin{               "wins",                      "win"};
  // clang-format on
  switch (kind) {
    case EventKind::PostSmallBlind:
      return kSmallBlind;
    case EventKind::PostBigBlind:
      return kBigBlind;
    case EventKind::Call:
      return kCall;
    case EventKind::Raise:
      return kRaise;
    case EventKind::Fold:
      return kFold;
    case EventKind::Win:
      return kWin;
    default:
      return kCheck;
  }
}

std::string seatSays(int seat, EventKind kind) {
  const Verb& verb = verbOf(kind);
  return std::string(kSeatNames[static_cast<std::size_t>(seat)]) + " " +
         std::string(seat == You ? verb.user : verb.opponent);
}

std::string boardWords(const TableState& ts, int from, int to) {
  std::string out;
  for (int i = from; i < to; ++i) {
    if (!out.empty()) out += ' ';
    out += cardSymbolText(ts.board[static_cast<std::size_t>(i)]);
  }
  return out;
}

}  // namespace

std::optional<std::string> eventWords(const GameEvent& e, const TableState& ts) {
  const auto seat = static_cast<std::size_t>(e.seat);
  switch (e.kind) {
    case EventKind::MatchStarted:
      return "New match: every seat has " + std::to_string(ts.initialCash);
    case EventKind::HandStarted:
      return "New hand: you hold " + cardSymbolText(ts.hole[You][0]) + " " +
             cardSymbolText(ts.hole[You][1]);
    case EventKind::PostSmallBlind:
    case EventKind::PostBigBlind:
    case EventKind::Call:
    case EventKind::Raise:
      return seatSays(e.seat, e.kind) + " " + std::to_string(e.amount);
    case EventKind::Check:
    case EventKind::Fold:
      return seatSays(e.seat, e.kind);
    case EventKind::Flop:
      return "Flop: " + boardWords(ts, 0, boardCardsShown(Stage::Flop));
    case EventKind::Turn:
      return "Turn: " + boardWords(ts, boardCardsShown(Stage::Flop), boardCardsShown(Stage::Turn));
    case EventKind::River:
      return "River: " +
             boardWords(ts, boardCardsShown(Stage::Turn), boardCardsShown(Stage::River));
    case EventKind::Win: {
      std::string words = seatSays(e.seat, e.kind) + " " + std::to_string(e.amount);
      const SeatStatus& status = ts.status[seat];
      if (status.status == Status::Hand && ts.uncontested == 0) {
        const std::string name = handName(status.handStrength);
        if (!name.empty()) words += " with " + name;
      }
      return words;
    }
    case EventKind::Adjust:
      return std::string(kSeatNames[seat]) + " has " + std::to_string(e.amount) + " now";
    case EventKind::HandEnded:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace holdem::history
