#pragma once
// The game's one record: the seats, the cards, the hand and the match. Plain data, zero at
// construction; what the window shows of it is worked out from it by the presentation module.
#include <array>
#include <cstdint>

#include "table/card.h"
#include "table/random.h"
#include "table/rule_set.h"
#include "table/seats.h"
#include "table/stage.h"

namespace holdem {

using Flag = std::uint8_t;  // byte flags hold 0 or 1

// What a seat's status label says.
enum class Status : std::uint8_t {
  Blank,
  SmallBlind,
  BigBlind,
  Calls,
  Check,
  Raises,
  Folds,
  YouFold,  // the user's own fold
  Hand,     // the name of the seat's hand at the showdown
};

struct SeatStatus {
  Status status = Status::Blank;
  std::int32_t handStrength = 0;  // the hand named, with Status::Hand
  bool highlighted = false;       // yellow: a raise, or a winner at the showdown
};

// The result line: empty, the winners of a showdown, or the user's win when all opponents fold.
enum class Outcome : std::uint8_t { None, Showdown, Uncontested };
struct HandResult {
  Outcome outcome = Outcome::None;
  std::array<bool, kSeatCount> winners{};  // with Outcome::Showdown
};

// Where the match stands between commands. Each rule set moves it where it offers or withdraws
// the user's actions; what the buttons show follows from it, never the other way round.
enum class HandPhase : std::uint8_t { BetweenHands, HandRuns, MatchOver };

// What the Check/Call button reads; Unset until the first hand.
enum class CheckOrCall : std::uint8_t { Unset, Check, Call };

// Which of the user's four actions is offered now.
struct UserActions {
  bool deal = false;
  bool checkOrCall = false;
  bool raise = false;
  bool fold = false;
  CheckOrCall caption = CheckOrCall::Unset;
};

struct TableState {
  // Seats, indexed by seat index (0 You ... 7 Robot).
  std::array<std::int32_t, kSeatCount> cash{};
  std::array<Flag, kSeatCount> folded{};
  std::array<Flag, kSeatCount> lastRaiser{};  // seats 1-7 only; the user has none
  std::array<Flag, kSeatCount> sitsOut{};     // counted out of the hand at its deal
  // Has put every chip in during this hand and plays on without chips; only rules with all-ins
  // (kRuleSets) set it.
  std::array<Flag, kSeatCount> wentAllIn{};
  std::array<SeatStatus, kSeatCount> status{};

  // Cards and the generator.
  Deck deck{};
  std::array<HoleCards, kSeatCount> hole{};
  Board board{};
  Random random;

  // The hand.
  HandPhase phase = HandPhase::BetweenHands;
  Stage stage{};
  PositionCode stageSeat = 0;  // the stage advances when this seat's turn comes
  PositionCode blindSeat = 0;  // the big blind
  std::int32_t pot = 0;
  std::int32_t toCall = 0;  // what a seat answering the current bet pays
  std::int32_t smallBlind = 0;
  std::int32_t bigBlind = 0;
  std::int32_t outCount = 0;     // opponents out of the hand: without cash at the deal, or folded
  Flag potPaid = 0;              // the showdown has paid this action's pot
  Flag uncontested = 0;          // the user has folded and one opponent is left
  Flag potTakenUncontested = 0;  // every opponent folded and the user has taken this pot
  HandResult result;
  UserActions actions;

  // The match and the options.
  std::int32_t smallBet = 0;  // pre-flop and flop
  std::int32_t bigBet = 0;    // turn and river
  std::int32_t initialCash = 0;
  std::int32_t untilMargin = 0;  // a seat at initialCash + untilMargin wins the match
  std::int32_t levelThreshold = 0;
  std::int32_t backgroundIndex = 0;
  std::int32_t cardBackImage = 0;

  // How the user bets, as the opponents judge it.
  std::int32_t handsDealt = 0;
  std::int32_t userBetTotal = 0;
  Flag looseBettor = 0;

  // What listeners need to tell the rule sets apart; the classic game leaves both at zero.
  RuleSet rules = RuleSet::Classic;
  std::int32_t button = 0;  // the standard rules' dealer button, a seat index
};

// A seat with this much cash wins the match: the initial cash plus the play-until margin.
inline std::int64_t matchTarget(const TableState& ts) {
  return std::int64_t{ts.initialCash} + ts.untilMargin;
}

// A seat is active when it has not folded and has cash above 0.
inline bool isActive(const TableState& ts, int seat) {
  return ts.folded[seat] == 0 && ts.cash[seat] > 0;
}

// The seat's cards lie on the table: it has not folded, and it has cash or has gone all-in.
inline bool holdsCards(const TableState& ts, int seat) {
  return ts.folded[seat] == 0 && (ts.cash[seat] > 0 || ts.wentAllIn[seat] == 1);
}

// Moves amount from the seat's cash into the pot, whatever the seat has; returns what the seat's
// cash went down by (less than amount only where it stops at the 32-bit limit).
std::int32_t payFromSeat(TableState& ts, int seat, std::int32_t amount);

// Adds amount to the seat's cash; returns what it went up by (the same, short of the limit).
std::int32_t payToSeat(TableState& ts, int seat, std::int32_t amount);

void setStatus(TableState& ts, int seat, Status status);
void setAllHighlights(TableState& ts, bool highlighted);

// The opponent whose bet waits for the user's answer, or nobody (0).
int waitingRaiser(const TableState& ts);

// The invariants every handler leaves behind; asserted after each handler in debug builds.
bool stateIsOk(const TableState& ts);

}  // namespace holdem
