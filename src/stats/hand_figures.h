#pragma once
// What one finished hand adds to each seat's counts: the facts the figures are made of, read
// from the hand's events alone.
#include <array>
#include <cstdint>

#include "history/hand_record.h"

namespace holdem::stats {

struct SeatInHand {
  bool dealt = false;          // dealt into the hand, not counted out at the deal
  bool voluntary = false;      // a call or raise pre-flop
  bool preFlopRaise = false;   // a raise pre-flop
  int laterRaises = 0;         // raises on the flop, turn and river
  int laterCalls = 0;          // calls on the flop, turn and river
  bool sawFlop = false;        // still in when the flop came
  bool atShowdown = false;     // still in at a contested showdown (and saw the flop)
  bool wonAtShowdown = false;  // and won a pot there
  bool won = false;            // took a share of a pot, at a showdown or not
  std::int64_t received = 0;   // chips paid to the seat at the end, bets handed back included
  std::int64_t paid = 0;       // blinds, calls and raises
};

using HandFacts = std::array<SeatInHand, kSeatCount>;

// Folded: any fold event of the seat; still in: dealt and no fold. A showdown is contested when
// two or more seats are still in at its end.
HandFacts factsOf(const history::HandRecord& hand);

}  // namespace holdem::stats
