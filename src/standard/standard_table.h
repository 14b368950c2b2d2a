#pragma once
// The state of a hand under the standard fixed-limit rules: the game's TableState (cash, cards,
// stage, pot, options: what the opponents' routines and the listeners read) and what a standard
// betting round adds to it.
#include <array>
#include <cstdint>
#include <optional>

#include "strong/seat_view.h"
#include "table/table_state.h"

namespace holdem::standard {

// A bet and at most three raises per betting round, unless the round began heads-up.
constexpr int kBetCap = 4;
constexpr int kNobody = -1;

// What a seat's label says under the standard rules.
enum class SeatAction : std::uint8_t {
  None,
  SmallBlind,
  BigBlind,
  Check,
  Bet,
  Call,
  Raise,
  Fold,
  AllIn,  // a call, bet or raise that used up the seat's chips
};

enum class Choice : std::uint8_t { Fold, CheckOrCall, BetOrRaise };

struct StandardTable;
using Decider = Choice (*)(StandardTable& st, int seat);

struct StandardTable {
  TableState table;
  // Who decides for the opponents: opponentChoice, the classic routines; tests script it.
  Decider decide = nullptr;

  std::array<std::int32_t, kSeatCount> roundBet{};  // chips put in during this betting round
  std::array<std::int32_t, kSeatCount> handBet{};   // chips put in during this hand
  std::array<Flag, kSeatCount> inHand{};            // dealt in and not folded
  std::array<Flag, kSeatCount> owesAction{};        // must still act in this round
  std::array<Flag, kSeatCount> mayRaise{};          // no short all-in has closed its raising
  std::array<SeatAction, kSeatCount> action{};
  std::array<std::int32_t, kSeatCount> won{};  // paid to each seat at the hand's end

  int button = 0;
  int smallBlindSeat = 0;
  int bigBlindSeat = 0;
  int toAct = kNobody;          // whose turn it is
  std::int32_t currentBet = 0;  // the highest roundBet: what every seat in play must match
  std::int32_t fullBet = 0;     // the level of the last full bet: a raise adds a bet to it
  int bets = 0;                 // bets and full raises this round, the big blind included
  bool raisesCapped = true;     // the round began with three or more seats in the hand
  int pots = 0;                 // pots paid at the showdown: 1, or more with side pots
  // The pots the result line names, in order: those paid at the showdown and the side pots one
  // seat alone won from seats that folded.
  int potsWon = 0;
  std::array<std::array<bool, kSeatCount>, kSeatCount> potWinners{};  // each of those pots
  std::optional<std::int32_t> pendingCash;  // Enter's new cash, set when the hand ends

  // The strong opponents: which seats they play, the hand's public actions and what every seat
  // has been seen to do over the match. The classic routines read none of it.
  std::array<bool, kSeatCount> strongSeat{};
  strong::ActionLog publicActions;
  strong::PerSeat<strong::Tendencies> observed{};
  std::optional<int> pendingLimitStep;  // the betting limit chosen, from the next deal
};

// The seats the strong opponents play.
std::array<bool, kSeatCount> strongSeatsOf(Opponents opponents);

// Seats the opponents chosen; a match keeps them until the next New game sets them again.
void seatOpponents(StandardTable& st, Opponents opponents);

// A hand has been dealt and has not ended; table.phase is where the standard rules keep it.
inline bool handRuns(const StandardTable& st) { return st.table.phase == HandPhase::HandRuns; }

// A seat still in the hand with chips to bet.
inline bool inPlay(const StandardTable& st, int seat) {
  return st.inHand[seat] == 1 && st.table.cash[seat] > 0;
}
inline bool allIn(const StandardTable& st, int seat) {
  return st.inHand[seat] == 1 && st.table.cash[seat] == 0;
}

int seatsInHand(const StandardTable& st);
int seatsInPlay(const StandardTable& st);

// The bet of the round: the small bet pre-flop and on the flop, the big bet after.
std::int32_t betOfRound(const StandardTable& st);

// What the seat must add to match the highest bet (it may have less).
inline std::int32_t owed(const StandardTable& st, int seat) {
  return st.currentBet - st.roundBet[seat];
}

// Another seat in play has chips beyond what it owes, so that it could put some into a raise.
bool anotherCouldAnswer(const StandardTable& st, int seat);

// The seat may bet or raise now: the cap allows it (a round begun heads-up has none), no short
// all-in has closed its raising, it has chips beyond the call, and another seat could answer.
bool mayBetOrRaise(const StandardTable& st, int seat);

// The next seat after seat in ring order that the test holds for, or kNobody.
template <typename Test>
int nextSeat(int seat, Test test) {
  for (int step = 1; step <= kSeatCount; ++step) {
    const int s = (seat + step) % kSeatCount;
    if (test(s)) return s;
  }
  return kNobody;
}

// The invariants every standard handler leaves behind: the classic ones of the TableState, no
// seat below zero, the pot equal to the chips put in, the cap kept where it holds.
bool standardStateIsOk(const StandardTable& st);

}  // namespace holdem::standard
