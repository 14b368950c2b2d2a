// The strong opponents' decisions in spots where any sane limit player acts one way, each checked
// over many seeds, so that no mixing of bluffs, traps or sampling noise ever gives the wrong
// answer; and the same view always deciding the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "odds/cards.h"
#include "strong/decide.h"

namespace holdem::strong {
namespace {

constexpr std::int32_t kSmallBet = 2, kBigBet = 4, kStack = 1200;
// The seats in ring order, as the game numbers them.
enum SeatName : int { You, Freak, Geek, Master, Champ, Pinhead, Expert, Robot };

// A hand told as its public actions: the blinds are posted for the seats after the button and
// every action adds what it pays to the pot and the round.
class Spot {
public:
  Spot(int seat, const char* hole, const char* board, int button = 0) {
    v.seat = seat;
    v.button = button;
    const auto cards = *odds::parseCards(hole);
    v.hole.cards = {cards[0], cards[1]};
    const auto shown = *odds::parseCards(board);
    for (std::size_t i = 0; i < shown.size(); ++i) v.board.cards[i] = shown[i];
    v.board.count = static_cast<std::int8_t>(shown.size());
    v.stack.fill(kStack);
    v.inHand.fill(1);
    v.bigBlind = kSmallBet;
    v.betSize = shown.size() >= 4 ? kBigBet : kSmallBet;
    street_ = Street::PreFlop;
    act((button + 1) % kSeats, Move::SmallBlind, kSmallBet / 2);
    act((button + 2) % kSeats, Move::BigBlind, kSmallBet);
    v.betsThisRound = 1;
    current_ = kSmallBet;
  }

  // The actions of one street in order: seat and move; a call matches, a raise adds a bet.
  Spot& street(Street s, std::initializer_list<std::pair<int, Move>> moves) {
    if (s != Street::PreFlop) {
      street_ = s;
      v.roundBet.fill(0);
      current_ = 0;
      v.betsThisRound = 0;
    }
    const std::int32_t bet = s >= Street::Turn ? kBigBet : kSmallBet;
    for (const auto& [seat, move] : moves) {
      std::int32_t paid = 0;
      if (move == Move::Call) paid = current_ - v.roundBet[seat];
      if (move == Move::BetOrRaise) {
        current_ += bet;
        ++v.betsThisRound;
        paid = current_ - v.roundBet[seat];
      }
      if (move == Move::Fold) v.inHand[seat] = 0;
      act(seat, move, paid);
    }
    return *this;
  }

  SeatView view(std::uint64_t seed) {
    SeatView out = v;
    out.toCall = current_ - v.roundBet[v.seat];
    out.mayRaise = v.betsThisRound < 4;
    out.seed = seed;
    return out;
  }

  SeatView v;

private:
  void act(int seat, Move move, std::int32_t paid) {
    v.actions.add({static_cast<std::int8_t>(seat), street_, move, paid});
    v.roundBet[seat] += paid;
    v.stack[seat] -= paid;
    v.pot += paid;
  }
  Street street_;
  std::int32_t current_ = 0;
};

using enum Move;
using enum Street;

struct SaneSpot {
  const char* name;
  Spot spot;
  std::vector<Decision> allowed;
};

std::vector<SaneSpot> saneSpots() {
  std::vector<SaneSpot> spots;
  // Button You; Freak small blind, Geek big blind; Master first to act.
  spots.push_back(
      {"72o folds to a three-bet",
       Spot(Pinhead, "7c2d", "").street(PreFlop, {{Master, BetOrRaise}, {Champ, BetOrRaise}}),
       {Decision::Fold}});
  spots.push_back({"32o in the big blind folds to a raise and a three-bet",
                   Spot(Geek, "3h2c", "")
                       .street(PreFlop, {{Master, BetOrRaise},
                                         {Champ, Fold},
                                         {Pinhead, BetOrRaise},
                                         {Expert, Fold},
                                         {Robot, Fold},
                                         {You, Fold},
                                         {Freak, Fold}}),
                   {Decision::Fold}});
  spots.push_back(
      {"aces open-raise under the gun", Spot(Master, "AsAd", ""), {Decision::BetOrRaise}});
  spots.push_back({"kings three-bet a raise",
                   Spot(Champ, "KhKc", "").street(PreFlop, {{Master, BetOrRaise}}),
                   {Decision::BetOrRaise}});
  spots.push_back({"72o does not open under the gun", Spot(Master, "7h2s", ""), {Decision::Fold}});
  // Heads-up after the flop: Master raised, Expert called, the rest folded.
  const auto headsUp = [](int seat, const char* hole, const char* board) {
    return Spot(seat, hole, board)
        .street(PreFlop, {{Master, BetOrRaise},
                          {Champ, Fold},
                          {Pinhead, Fold},
                          {Expert, Call},
                          {Robot, Fold},
                          {You, Fold},
                          {Freak, Fold},
                          {Geek, Fold}});
  };
  spots.push_back({"the nuts raises a river bet",
                   headsUp(Master, "JhTh", "AhKhQh2c7d")
                       .street(Flop, {{Master, Check}, {Expert, Check}})
                       .street(Turn, {{Master, Check}, {Expert, Check}})
                       .street(River, {{Master, Check}, {Expert, BetOrRaise}}),
                   {Decision::BetOrRaise}});
  spots.push_back({"the nuts bets the river first to act",
                   headsUp(Master, "JhTh", "AhKhQh2c7d")
                       .street(Flop, {{Master, Check}, {Expert, Check}})
                       .street(Turn, {{Master, Check}, {Expert, Check}}),
                   {Decision::BetOrRaise}});
  spots.push_back({"ace-high air folds to a river bet and raise",
                   Spot(Robot, "4c3d", "AhKd9s8hJc")
                       .street(PreFlop, {{Master, Call}, {Champ, Call}, {Robot, Call}})
                       .street(Flop, {{Master, Check}, {Champ, Check}, {Robot, Check}})
                       .street(Turn, {{Master, Check}, {Champ, Check}, {Robot, Check}})
                       .street(River, {{Master, BetOrRaise}, {Champ, BetOrRaise}}),
                   {Decision::Fold}});
  spots.push_back({"a nut flush draw getting 10:1 goes on",
                   Spot(Robot, "Ah5h", "Kh9h2c")
                       .street(PreFlop, {{Master, Call},
                                         {Champ, Call},
                                         {Pinhead, Call},
                                         {Expert, Call},
                                         {Robot, Call},
                                         {You, Fold},
                                         {Freak, Call},
                                         {Geek, Check}})
                       .street(Flop, {{Freak, Check},
                                      {Geek, Check},
                                      {Master, Check},
                                      {Champ, Check},
                                      {Pinhead, BetOrRaise},
                                      {Expert, Fold}}),
                   {Decision::CheckOrCall, Decision::BetOrRaise}});
  spots.push_back({"top set does not fold a flop bet",
                   headsUp(Expert, "KsKd", "Kh8c3d").street(Flop, {{Master, BetOrRaise}}),
                   {Decision::CheckOrCall, Decision::BetOrRaise}});
  spots.push_back({"underpair folds the turn to a bet and two raises",
                   Spot(Robot, "2c2d", "AhKdQs7h")
                       .street(PreFlop, {{Master, Call}, {Champ, Call}, {Robot, Call}})
                       .street(Flop, {{Master, BetOrRaise}, {Champ, Call}, {Robot, Call}})
                       .street(Turn, {{Master, BetOrRaise}, {Champ, BetOrRaise}, {Robot, Fold}}),
                   {Decision::Fold}});
  return spots;
}

constexpr std::uint64_t kSeeds = 40;

// Every seat's style, each over many seeds.
TEST(StrongDecisions, SaneSpotsInEveryStyleOverManySeeds) {
  for (SaneSpot& row : saneSpots()) {
    for (int style = Freak; style <= Robot; ++style) {
      for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
        const Judgement j = judge(row.spot.view(seed * 7919 + style), kSeatStyles[style]);
        bool ok = false;
        for (Decision d : row.allowed) ok |= j.decision == d;
        ASSERT_TRUE(ok) << row.name << ", style of seat " << style << ", seed " << seed
                        << ": decided " << static_cast<int>(j.decision) << " with equity "
                        << j.equity << " and pot odds " << j.potOdds;
      }
    }
  }
}

TEST(StrongDecisions, TheSameViewAndSeedDecideTheSame) {
  Spot spot = Spot(Robot, "Ah5h", "Kh9h2c")
                  .street(PreFlop, {{Master, Call}, {Robot, Call}})
                  .street(Flop, {{Master, BetOrRaise}});
  std::vector<Decision> first;
  std::vector<double> equities;
  for (std::uint64_t seed = 0; seed < 64; ++seed) {
    const Judgement j = judge(spot.view(seed), kDefaultStyle);
    first.push_back(j.decision);
    equities.push_back(j.equity);
  }
  for (std::uint64_t seed = 0; seed < 64; ++seed) {
    const Judgement j = judge(spot.view(seed), kDefaultStyle);
    EXPECT_EQ(j.decision, first[seed]) << "seed " << seed;
    EXPECT_EQ(j.equity, equities[seed]) << "seed " << seed;
  }
  // The seed does reach the sampling: not every seed gives the same equity.
  EXPECT_NE(std::count(equities.begin(), equities.end(), equities[0]), 64);
}

}  // namespace
}  // namespace holdem::strong
