#pragma once
// One hand as it was played, made from the events the match reports: the deal's facts (the
// button, the blinds and what each posted), every action with its stage, amount and whether it
// put the seat all-in, how the hand ended, each pot with who won it, and the cash at both ends.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events.h"
#include "table/card.h"
#include "table/rule_set.h"
#include "table/seats.h"
#include "table/stage.h"

namespace holdem::history {

// How a hand ended. Playing: stored at the deal, not yet ended (a copy still playing it, or one
// that was killed; the next start-up stores it as abandoned).
enum class HandEnd : std::uint8_t { Showdown, Uncontested, Abandoned, Playing };

// What one entry of a hand's list says: a post, an action, a street shown, a seat paid at the
// end, or a seat's cash set outside play.
enum class HandActionKind : std::uint8_t {
  PostSmallBlind,  // amount: what the seat posted
  PostBigBlind,
  Call,  // amount: chips put in
  Check,
  Raise,  // a bet or a raise; amount: chips put in
  Fold,
  Flop,  // the street shown; seat 0, amount 0
  Turn,
  River,
  Win,     // amount: everything paid to the seat at the end (pots won and bets handed back)
  Adjust,  // amount: the seat's new cash
};

struct HandAction {
  HandActionKind kind = HandActionKind::Check;
  std::int8_t seat = 0;
  Stage stage = Stage::PreFlop;  // the street it belongs to: pre-flop to river
  std::int32_t amount = 0;
  bool allIn = false;  // a post or an action that used up the seat's chips
  friend bool operator==(const HandAction&, const HandAction&) = default;
};

struct HandRecord {
  std::int64_t id = 0;         // the row in the history file; 0 before it is stored
  std::int64_t matchId = 0;    // the row of its match in the history file; 0 for none
  std::int32_t number = 0;     // the hand's number in its match, from 1
  std::int64_t startTime = 0;  // seconds since 1970-01-01 UTC
  std::string rules{ruleSetName(RuleSet::Classic)};
  std::int32_t smallBet = 0, bigBet = 0, smallBlind = 0, bigBlind = 0;
  std::int32_t aiLevel = -1;  // AiLevel, or -1 where the level matches none
  int button = kNoSeat, smallBlindSeat = kNoSeat, bigBlindSeat = kNoSeat;
  std::array<std::int32_t, kSeatCount> startCash{};  // before the blinds
  std::array<bool, kSeatCount> sitsOut{};            // counted out at the deal
  std::array<HoleCards, kSeatCount> hole{};
  Board board{};
  std::vector<HandAction> actions;
  HandEnd end = HandEnd::Playing;
  std::string resultLine;                           // as the window showed it at the end
  std::array<bool, kSeatCount> shown{};             // hole cards shown at the showdown
  std::array<std::int32_t, kSeatCount> strength{};  // the hand named, for the seats shown
  std::vector<PotResult> pots;                      // the main pot first, then the side pots
  std::array<std::int32_t, kSeatCount> returned{};  // uncalled bets handed back
  std::array<std::int32_t, kSeatCount> endCash{};
  friend bool operator==(const HandRecord&, const HandRecord&) = default;
};

// The start of a match: start-up or New game.
struct MatchStart {
  std::int64_t startTime = 0;
  std::int32_t initialCash = 0;
  std::string rules{ruleSetName(RuleSet::Classic)};
};

std::string_view handEndName(HandEnd end);  // "showdown", "uncontested", "abandoned", "playing"
std::optional<HandEnd> handEndOfName(std::string_view name);
std::string_view aiLevelName(std::int32_t level);  // "Amateur" ... "Genius", "" for none

// Chips a seat paid in (blinds, calls, raises) and was paid (pots won, bets handed back).
std::int64_t paidIn(const HandRecord& hand, int seat);
std::int64_t paidOut(const HandRecord& hand, int seat);
// What a seat won from the pots, bets handed back not counted.
std::int64_t wonFromPots(const HandRecord& hand, int seat);
// Every pot together: what the hand was played for.
std::int64_t potOf(const HandRecord& hand);
// What the rules put into the pots that no seat paid (the classic game's unpaid blinds).
std::int64_t chipsCreated(const HandRecord& hand);
// What stays in the pots that no seat was paid (a showdown with no winner).
std::int64_t chipsKept(const HandRecord& hand);
// The seats still in the hand at its end: dealt in and not folded.
std::array<bool, kSeatCount> seatsStillIn(const HandRecord& hand);
// Whether the hand reached a stage, by its stage events.
bool reached(const HandRecord& hand, Stage stage);

}  // namespace holdem::history
