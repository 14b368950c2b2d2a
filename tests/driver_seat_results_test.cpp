// The simulation's measures and scripted users: big bets per 100 hands with their interval from
// the events of finished hands, and the chart-playing users' moves in spots written out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/seat_results.h"
#include "cli/user_policies.h"
#include "odds/cards.h"

namespace holdem::cli {
namespace {

HandStartedEvent started(std::int32_t bigBet, int smallBlindSeat, std::int32_t smallBlind,
                         int bigBlindSeat, std::int32_t bigBlind) {
  HandStartedEvent e;
  e.bigBet = bigBet;
  e.dealtIn = {true, true, true, false, false, false, false, false};
  e.smallBlindSeat = smallBlindSeat;
  e.smallBlindPosted = smallBlind;
  e.bigBlindSeat = bigBlindSeat;
  e.bigBlindPosted = bigBlind;
  return e;
}

// A hand's end where `seat` takes a pot of `won` chips.
HandEndedEvent ended(HandEnding ending, int seat = 0, std::int32_t won = 0) {
  HandEndedEvent e;
  e.ending = ending;
  e.potCount = 1;
  e.pots[0].amount = won;
  e.pots[0].won[seat] = won;
  return e;
}

// Two finished hands and one cut short by New game, which counts for nobody.
TEST(SeatResults, BigBetsPer100WithTheirInterval) {
  SeatResults r({false, true, true, false, false, false, false, false});
  r.onMatchEvent(started(4, 1, 1, 2, 2));
  r.onMatchEvent(ActionEvent{1, ActionKind::Raise, 3});
  r.onMatchEvent(ActionEvent{2, ActionKind::Call, 2});
  r.onMatchEvent(ended(HandEnding::Showdown, 1, 16));
  // Geek calls all-in for half of Freak's raise: the half nobody matched comes back to Freak.
  r.onMatchEvent(started(8, 0, 0, 0, 0));
  r.onMatchEvent(ActionEvent{1, ActionKind::Raise, 16});
  r.onMatchEvent(ActionEvent{2, ActionKind::Call, 8, true});
  HandEndedEvent geekWins = ended(HandEnding::Showdown, 2, 16);
  geekWins.returned[1] = 8;
  r.onMatchEvent(geekWins);
  r.onMatchEvent(HandEndedEvent{});  // no hand is open: nothing to count
  r.onMatchEvent(started(4, 1, 1, 2, 2));
  r.onMatchEvent(ended(HandEnding::Abandoned));

  // Freak: +12/4 = 3 big bets, then -8/8 = -1: mean 1, sample variance 8.
  const WinRate freak = r.seat(1);
  EXPECT_EQ(freak.hands, 2);
  EXPECT_NEAR(freak.bbPer100, 100.0, 1e-9);
  const double half = 1.959964 * std::sqrt(8.0 / 2) * 100;
  EXPECT_NEAR(freak.low, 100.0 - half, 1e-3);
  EXPECT_NEAR(freak.high, 100.0 + half, 1e-3);
  // Geek: -4/4 = -1, then +8/8 = +1: mean 0.
  EXPECT_NEAR(r.seat(2).bbPer100, 0.0, 1e-9);
  // You were dealt in and paid nothing; Master sat out.
  EXPECT_EQ(r.seat(0).hands, 2);
  EXPECT_EQ(r.seat(3).hands, 0);
  // Freak and Geek together: +2, then 0.
  EXPECT_NEAR(r.together().bbPer100, 100.0, 1e-9);
  EXPECT_EQ(r.together().hands, 2);
}

// Builds a spot from card text. The parsed results are used without a check, so the hole text must
// be readable and hold two cards. An empty board text leaves the board as it was made. Raising is
// allowed in every spot, so a call or a fold is the policy's own choice.
UserSpot spotOf(const char* hole, const char* board, Stage stage, std::int32_t toCall, int raises) {
  UserSpot spot;
  const auto h = *odds::parseCards(hole);
  spot.hole = {Card{odds::suitOf(h[0]), odds::rankOf(h[0])},
               Card{odds::suitOf(h[1]), odds::rankOf(h[1])}};
  const auto b = *odds::parseCards(board);
  for (std::size_t i = 0; i < b.size(); ++i)
    spot.board[i] = Card{odds::suitOf(b[i]), odds::rankOf(b[i])};
  spot.stage = stage;
  spot.toCall = toCall;
  spot.raises = raises;
  spot.mayRaise = true;
  return spot;
}

struct PolicyCase {
  const char* name;
  UserSpot spot;
  UserMove solid, topTwenty;
};

TEST(UserPolicies, MovesInSpotsWrittenOut) {
  using enum UserMove;
  using enum Stage;
  // The last two numbers of a spot are the chips to call and the raises so far. Aces and ATo both
  // have 2 to call, so only the raise count tells the solid user that the pot was raised. The
  // other user bets or raises in every row but those with 72o, even with nothing on the turn.
  const PolicyCase kCases[]{
      {"aces open", spotOf("AsAd", "", PreFlop, 2, 0), BetOrRaise, BetOrRaise},
      {"72o folds", spotOf("7s2d", "", PreFlop, 2, 0), Fold, Fold},
      {"72o checks its free big blind", spotOf("7s2d", "", PreFlop, 0, 0), CheckOrCall,
       CheckOrCall},
      {"ATo opens but folds to a raise", spotOf("AsTd", "", PreFlop, 2, 1), Fold, BetOrRaise},
      {"AQo calls a raise", spotOf("AsQd", "", PreFlop, 2, 1), CheckOrCall, BetOrRaise},
      {"AKo re-raises", spotOf("AsKd", "", PreFlop, 4, 2), BetOrRaise, BetOrRaise},
      {"top pair bets", spotOf("AsKd", "Kh7c2d", Flop, 0, 0), BetOrRaise, BetOrRaise},
      {"a flush draw calls", spotOf("5h6h", "Kh9h2c", Flop, 2, 1), CheckOrCall, BetOrRaise},
      {"a middle pair calls", spotOf("9s8s", "Kh9c2d", Flop, 2, 1), CheckOrCall, BetOrRaise},
      {"nothing folds to a bet", spotOf("5s6d", "KhJc2d8s", Turn, 4, 1), Fold, BetOrRaise},
      {"a pair on the board is no pair of its own", spotOf("5s6d", "KhKc2d8s3h", River, 4, 1), Fold,
       BetOrRaise},
  };
  for (const PolicyCase& c : kCases) {
    EXPECT_EQ(solidMove(c.spot), c.solid) << c.name;
    EXPECT_EQ(topTwentyMove(c.spot), c.topTwenty) << c.name;
  }
}

}  // namespace
}  // namespace holdem::cli
