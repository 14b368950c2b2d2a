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

// Passes one event to the results by hand, together with the table state they read. Kinds that
// concern no single seat leave the seat and the amount at 0.
void send(SeatResults& r, TableState& ts, EventKind kind, int seat = 0, std::int32_t amount = 0) {
  r.onGameEvent({kind, seat, amount}, ts);
}

// Two finished hands and one cut short by New game, which counts for nobody.
TEST(SeatResults, BigBetsPer100WithTheirInterval) {
  TableState ts;
  // The size of the big bet is what chips are divided by. It changes to 8 before the second hand,
  // so the test also shows that each hand is measured by its own big bet and not by the first or
  // the last.
  ts.bigBet = 4;
  ts.sitsOut = {0, 0, 0, 1, 1, 1, 1, 1};
  // The flags choose the seats that together() adds up, here 1 and 2. They do not limit seat(),
  // which is asked about seats 0 and 3 below.
  SeatResults r({false, true, true, false, false, false, false, false});
  send(r, ts, EventKind::HandStarted);
  send(r, ts, EventKind::PostSmallBlind, 1, 1);
  send(r, ts, EventKind::PostBigBlind, 2, 2);
  send(r, ts, EventKind::Raise, 1, 3);
  send(r, ts, EventKind::Call, 2, 2);
  // Freak has paid 1 + 3 = 4 and gets 16, a result of +12; Geek has paid 2 + 2 = 4 and gets
  // nothing, so -4. The pot need not balance, as each seat's result comes from its own events.
  send(r, ts, EventKind::Win, 1, 16);
  send(r, ts, EventKind::HandEnded);
  ts.bigBet = 8;
  send(r, ts, EventKind::HandStarted);
  send(r, ts, EventKind::Raise, 1, 8);
  send(r, ts, EventKind::Win, 2, 8);
  send(r, ts, EventKind::HandEnded);
  send(r, ts, EventKind::HandStarted);
  send(r, ts, EventKind::PostBigBlind, 2, 4);
  // A new match arrives where HandEnded would be, so the third hand is dropped: Geek's blind of 4
  // must not lower its result, and the hand counts stay at 2.
  send(r, ts, EventKind::MatchStarted);

  // Freak: +12/4 = 3 big bets, then -8/8 = -1: mean 1, sample variance 8.
  const WinRate freak = r.seat(1);
  EXPECT_EQ(freak.hands, 2);
  EXPECT_NEAR(freak.bbPer100, 100.0, 1e-9);
  // The results 3 and -1 lie 2 on either side of their mean, so the sample variance is (4 + 4) /
  // (2 - 1) = 8 and the error of the mean is the root of 8 / 2, which is 2. The interval thus runs
  // from about -292 to 492.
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
  // A hand is one sample for the chosen seats as a group, so two seats in two hands make 2, not 4.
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
