#pragma once
// What a match reports as it happens, in words of no rule set: the starts of matches and hands,
// each action, the streets, the hands' ends with their pots, and cash set outside play. The
// history recorder, the log, the sound, the Statistics window and the driver's seat results
// listen through the match's EventHub; none of them can change the game, and with nobody
// listening it runs the same.
#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "table/card.h"
#include "table/rule_set.h"
#include "table/seats.h"
#include "table/stage.h"

namespace holdem {

// Seat index 0 (You) ... 7 (Robot); kNoSeat where there is none (no button in a match that
// deals no hand).
constexpr int kNoSeat = -1;

struct MatchStartedEvent {
  RuleSet rules = RuleSet::Classic;
  std::int32_t initialCash = 0;
  std::array<std::int32_t, kSeatCount> cash{};  // each seat's chips at the start; none: initialCash
};

// A hand has been dealt and its blinds posted.
struct HandStartedEvent {
  RuleSet rules = RuleSet::Classic;
  std::int32_t smallBet = 0, bigBet = 0;      // the hand's limits, fixed until its end
  std::int32_t smallBlind = 0, bigBlind = 0;  // the blinds the rules ask for
  std::int32_t aiLevel = -1;                  // the opponents' level (AiLevel), -1 for none
  int button = kNoSeat;
  int smallBlindSeat = kNoSeat, bigBlindSeat = kNoSeat;
  std::int32_t smallBlindPosted = 0, bigBlindPosted = 0;  // what each actually paid
  bool smallBlindAllIn = false, bigBlindAllIn = false;    // the post used up the seat's chips
  std::array<std::int32_t, kSeatCount> cash{};            // before the blinds
  std::array<bool, kSeatCount> dealtIn{};
  std::array<HoleCards, kSeatCount> hole{};
  Board board{};  // as dealt; shown street by street
};

// The hand's cards were dealt again after its start (the classic New game deals twice, the
// second time after the opponents' first answers): these are the cards played.
struct CardsDealtEvent {
  std::array<HoleCards, kSeatCount> hole{};
  Board board{};
};

enum class ActionKind : std::uint8_t { Check, Call, Raise, Fold };  // Raise: a bet or a raise

struct ActionEvent {
  int seat = 0;
  ActionKind kind = ActionKind::Check;
  std::int32_t amount = 0;  // chips this action put in
  bool allIn = false;       // it left the seat with no chips (a seat that can still act)
};

// The flop, the turn or the river is shown.
struct StreetEvent {
  Stage stage = Stage::Flop;
};

enum class HandEnding : std::uint8_t { Showdown, Uncontested, Abandoned };

// One pot: the main pot first, then the side pots in the order they were made.
struct PotResult {
  std::int32_t amount = 0;
  std::array<bool, kSeatCount> eligible{};     // the seats that could win it
  std::array<std::int32_t, kSeatCount> won{};  // each winner's share, the odd chip included
  friend bool operator==(const PotResult&, const PotResult&) = default;
};
constexpr int kMaxPots = kSeatCount;

struct HandEndedEvent {
  HandEnding ending = HandEnding::Showdown;
  std::array<bool, kSeatCount> shown{};             // hole cards shown at the showdown
  std::array<std::int32_t, kSeatCount> strength{};  // the hand named, for the seats shown
  std::array<PotResult, kMaxPots> pots{};
  int potCount = 0;
  std::array<std::int32_t, kSeatCount> returned{};  // uncalled bets handed back
  std::array<std::int32_t, kSeatCount> cash{};      // after the hand
  std::string resultLine;                           // as the table shows it
  bool targetReached = false;  // a seat's cash reached the match's target: the match is over
};

// A seat's cash set outside play (Enter beside the initial cash).
struct CashAdjustedEvent {
  int seat = 0;
  std::int32_t cash = 0;
};

using MatchEvent = std::variant<MatchStartedEvent, HandStartedEvent, CardsDealtEvent, ActionEvent,
                                StreetEvent, HandEndedEvent, CashAdjustedEvent>;

class MatchListener {
public:
  virtual ~MatchListener() = default;
  virtual void onMatchEvent(const MatchEvent& event) = 0;
};

}  // namespace holdem
