#pragma once
// Match events written by hand: a hand's start with its seats, cash and blinds, its actions and
// streets, and its end with the pots as the test says; the end cash is what the events leave.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "events.h"
#include "tests/support/cards.h"

namespace holdem::testing {

// The cards of every hand written here: each seat's two, then the board.
inline std::array<HoleCards, kSeatCount> scriptedHole() {
  return {holeCards("Ah Kd"), holeCards("2c 3c"), holeCards("Qs Qh"), holeCards("Jd Jc"),
          holeCards("9s 8s"), holeCards("7d 6d"), holeCards("5h 4h"), holeCards("Tc 9c")};
}
inline Board scriptedBoard() { return boardCards("2h 7s Ks 3d 8c"); }

struct Blinds {
  int button, smallSeat, bigSeat;
  std::int32_t smallPosted = 1, bigPosted = 2;
  bool smallAllIn = false, bigAllIn = false;
};

// Limits 2/4, blinds 1/2; a seat with no cash sits out (the user too, under the standard rules).
inline HandStartedEvent handStarted(RuleSet rules, const std::array<std::int32_t, kSeatCount>& cash,
                                    const Blinds& b) {
  HandStartedEvent e;
  e.rules = rules;
  e.smallBet = 2;
  e.bigBet = 4;
  e.smallBlind = 1;
  e.bigBlind = 2;
  e.aiLevel = 0;
  e.button = b.button;
  e.smallBlindSeat = b.smallSeat;
  e.bigBlindSeat = b.bigSeat;
  e.smallBlindPosted = b.smallPosted;
  e.bigBlindPosted = b.bigPosted;
  e.smallBlindAllIn = b.smallAllIn;
  e.bigBlindAllIn = b.bigAllIn;
  e.cash = cash;
  for (int seat = 0; seat < kSeatCount; ++seat) e.dealtIn[seat] = cash[seat] > 0;
  if (rules == RuleSet::Classic) e.dealtIn[You] = true;
  e.hole = scriptedHole();
  e.board = scriptedBoard();
  return e;
}

inline ActionEvent act(int seat, ActionKind kind, std::int32_t amount = 0, bool allIn = false) {
  return {seat, kind, amount, allIn};
}
inline StreetEvent street(Stage stage) { return {stage}; }

inline PotResult pot(std::int32_t amount, std::initializer_list<int> eligible,
                     std::initializer_list<std::pair<int, std::int32_t>> won) {
  PotResult p;
  p.amount = amount;
  for (int seat : eligible) p.eligible[seat] = true;
  for (const auto& [seat, chips] : won) p.won[seat] = chips;
  return p;
}

// The end of the hand whose events are given: its cash is the start cash less every post and
// action, plus the pots won and the bets handed back.
inline HandEndedEvent handEnded(const std::vector<MatchEvent>& hand, HandEnding ending,
                                std::vector<PotResult> pots, std::initializer_list<int> shown = {},
                                std::initializer_list<std::pair<int, std::int32_t>> returned = {}) {
  HandEndedEvent e;
  e.ending = ending;
  for (const MatchEvent& event : hand) {
    if (const auto* s = std::get_if<HandStartedEvent>(&event)) {
      e.cash = s->cash;
      e.cash[s->smallBlindSeat] -= s->smallBlindPosted;
      e.cash[s->bigBlindSeat] -= s->bigBlindPosted;
    }
    if (const auto* a = std::get_if<ActionEvent>(&event)) e.cash[a->seat] -= a->amount;
  }
  for (int seat : shown) {
    e.shown[seat] = true;
    e.strength[seat] = 100 + seat;  // a pair, ranked by the seat
  }
  e.potCount = static_cast<int>(pots.size());
  for (std::size_t i = 0; i < pots.size(); ++i) {
    e.pots[i] = pots[i];
    for (int seat = 0; seat < kSeatCount; ++seat) e.cash[seat] += pots[i].won[seat];
  }
  for (const auto& [seat, chips] : returned) {
    e.returned[seat] = chips;
    e.cash[seat] += chips;
  }
  e.resultLine = "result";
  return e;
}

// The cash of the seats given, every other seat 0.
inline std::array<std::int32_t, kSeatCount> cashOf(
    std::initializer_list<std::pair<int, std::int32_t>> seats) {
  std::array<std::int32_t, kSeatCount> cash{};
  for (const auto& [seat, chips] : seats) cash[seat] = chips;
  return cash;
}

}  // namespace holdem::testing
