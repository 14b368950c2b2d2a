#pragma once
// The odds line under the table: from what the user can see (the user's own cards, the board
// shown, how many opponents are still in, the pot and the call waiting) the user's hand now and
// the chances against those opponents. It never reads the opponents' cards or the deck.
#include <cstdint>
#include <optional>
#include <string>

#include "odds/user_odds.h"
#include "table/table_state.h"

namespace holdem {

// The spot the user sees; equal spots give equal chances, so a new one is computed only on a
// change.
struct OddsSpot {
  odds::UserSpot cards;  // the user's hole cards, the board shown and the opponents in
  std::string handName;  // "One pair Nines", as the showdown would name it now
  std::int32_t pot = 0;
  std::int32_t toCall = 0;  // the waiting bet the user would pay by calling; 0 to check
  friend bool operator==(const OddsSpot&, const OddsSpot&) = default;
};

// What the user sees of a running hand in which the user is still in, in the figures of the
// rules played: each rule set fills it from its own state.
struct UserSight {
  HoleCards hole{};
  Board board{};
  Stage stage = Stage::PreFlop;  // how much of the board is shown
  int opponentsIn = 0;           // opponents still in the hand
  std::int32_t pot = 0;
  std::int32_t toCall = 0;  // what calling would add now; 0 to check
};

// The spot of what the user sees; none with no opponent left in or once the showdown has come.
std::optional<OddsSpot> oddsSpotOf(const UserSight& sight);

// The spot of a classic hand: while it runs with the user and an opponent active.
std::optional<OddsSpot> oddsSpot(const TableState& ts);

// "pot 19, 2 to call (9.5:1, need 9.5%)": the pot, the call, the pot odds and the share of the
// pot after the call that the call is, which is the equity a call needs; "pot 19" with no call.
std::string potOddsText(std::int32_t pot, std::int32_t toCall);

// "One pair Nines | win 62.4% | tie 1.1% | against 3 | pot 24, 4 to call (6:1, need 14.3%)";
// without an answer yet the chances read "...". The user is the answer's first player.
std::string oddsLineText(const OddsSpot& spot, const odds::EquityAnswer* answer);

}  // namespace holdem
