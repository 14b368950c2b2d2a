#pragma once
// A contested all-in with a side pot, as a history record: the user all in for 50 with aces
// before the flop, Freak (kings) and Geek (7c 8c) all in for 100; Freak's trips take both pots.
#include "history/hand_record.h"
#include "tests/support/cards.h"

namespace holdem::testing {

inline history::HandRecord threeWayAllInWithASidePot() {
  using K = history::HandActionKind;
  constexpr Stage P = Stage::PreFlop, F = Stage::Flop, T = Stage::Turn, R = Stage::River;
  history::HandRecord h;
  h.end = history::HandEnd::Showdown;
  h.smallBet = 2;
  h.bigBet = 4;
  for (int seat = Master; seat < kSeatCount; ++seat) h.sitsOut[seat] = true;
  h.hole[You] = holeCards("Ah Ad");
  h.hole[Freak] = holeCards("Kc Ks");
  h.hole[Geek] = holeCards("7c 8c");
  h.board = boardCards("Kd 7h 2c 3s 9d");
  h.actions = {{K::PostSmallBlind, Freak, P, 1},
               {K::PostBigBlind, Geek, P, 2},
               {K::Raise, You, P, 50, true},
               {K::Raise, Freak, P, 99, true},
               {K::Call, Geek, P, 98, true},
               {K::Flop, 0, F, 0},
               {K::Turn, 0, T, 0},
               {K::River, 0, R, 0},
               {K::Win, Freak, R, 250}};
  h.shown[You] = h.shown[Freak] = h.shown[Geek] = true;
  PotResult main, side;
  main.amount = 150;
  main.eligible[You] = main.eligible[Freak] = main.eligible[Geek] = true;
  main.won[Freak] = 150;
  side.amount = 100;
  side.eligible[Freak] = side.eligible[Geek] = true;
  side.won[Freak] = 100;
  h.pots = {main, side};
  return h;
}

}  // namespace holdem::testing
