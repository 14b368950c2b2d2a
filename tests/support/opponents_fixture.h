#pragma once
// Shared set-up of the opponents' tests: a hand at the flop with known cards, and the generator
// placed so that the next rolls are chosen ones.
#include <cstdint>

#include "table/table_state.h"
#include "tests/support/random_probe.h"
#include "tests/support/table_setup.h"

namespace holdem::testing {

// Board: Five, Six, Seven of three suits on the flop, Nine and King after. No hole pair below
// pairs the board or makes a draw with it, so every seat scores high card at every stage.
inline void placeCards(TableState& ts) {
  setBoard(ts, "5c 6d 7h 9h Kc");
  setHole(ts, You, "2d 3h");  // adds nothing to the board
  setHole(ts, Freak, "Ad Js");
  setHole(ts, Geek, "Ah Jd");
  setHole(ts, Master, "As Jh");
  setHole(ts, Champ, "Qd Ts");
  setHole(ts, Pinhead, "Qh Td");
  setHole(ts, Expert, "Qs Th");
  setHole(ts, Robot, "Ac Jc");
}

// Eight to Nine of spades: with the flop a Nine-high straight, which raises on every roll but 0.
inline void giveStraight(TableState& ts, int seat) { setHole(ts, seat, "8s 9s"); }

// levelThreshold below every roll: a responder calls whenever its strength beats the user's
// gain over the board (0 here), so every opponent that can pay calls, whatever the rolls.
constexpr std::int32_t kPeekAlways = -1;
constexpr std::int32_t kAmateur = 100;

inline TableState flopTable() {
  TableState ts;
  placeCards(ts);
  ts.stage = Stage::Flop;
  ts.stageSeat = 8;
  ts.blindSeat = 8;
  ts.smallBet = 2;
  ts.bigBet = 4;
  ts.pot = 30;
  ts.initialCash = 1200;
  ts.untilMargin = 600;
  ts.levelThreshold = kPeekAlways;
  ts.actions = {false, true, true, true, CheckOrCall::Check};
  ts.phase = HandPhase::HandRuns;
  ts.cash.fill(100);
  ts.random.state = 12345;
  return ts;
}

}  // namespace holdem::testing
