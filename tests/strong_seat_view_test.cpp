// What a strong opponent decides from: by its type a view holds the deciding seat's own hole
// cards and no other; built from a standard table, it stays the same whatever the other seats
// hold; and the hand's public actions and the match's observations it carries are counted right.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <variant>
#include <vector>

#include "standard/strong_choice.h"
#include "strong/tendencies.h"
#include "tests/support/standard_fixture.h"

namespace holdem::testing {
namespace {

using strong::detail::CardCheck;

// The check itself: a second hole, a table of holes or no own hole at all is refused.
static_assert(strong::kSeatViewHoldsOnlyOwnHole);
static_assert(CardCheck<std::tuple<int, strong::OwnHole, strong::BoardCards>>::kOnlyOwnHole);
static_assert(!CardCheck<std::tuple<strong::OwnHole, strong::OwnHole>>::kOnlyOwnHole);
static_assert(
    !CardCheck<std::tuple<strong::OwnHole, std::array<strong::OwnHole, 8>>>::kOnlyOwnHole);
static_assert(!CardCheck<std::tuple<strong::OwnHole, std::array<Card, 2>>>::kOnlyOwnHole);
static_assert(!CardCheck<std::tuple<int, strong::BoardCards>>::kOnlyOwnHole);

class StrongSeatView : public StandardFixture {
protected:
  StrongSeatView() {
    st.decide = nullptr;
    standard::seatOpponents(st, Opponents::Strong);
    seat({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, Robot);
  }
};

TEST_F(StrongSeatView, TheViewIsTheSameWhateverTheOtherSeatsHold) {
  for (int hand = 0; hand < 30; ++hand) {
    ScriptedChoices::next.clear();
    standard::dealHand(st, out);
    while (standard::handRuns(st) && st.table.stage == Stage::PreFlop)
      standard::userCheckOrCall(st, out);
    if (!standard::handRuns(st)) continue;
    for (int seat = Freak; seat <= Robot; ++seat) {
      SCOPED_TRACE(::testing::Message() << "hand " << hand << ", seat " << seat);
      const strong::SeatView before = standard::seatView(st, seat);
      const auto hole = st.table.hole;
      for (int other = 0; other < kSeatCount; ++other)
        if (other != seat) st.table.hole[other] = hole[(other + 1) % kSeatCount];
      EXPECT_EQ(standard::seatView(st, seat), before);
      EXPECT_EQ(before.hole.cards[0], odds::cardIndex(hole[seat][0].suit, hole[seat][0].rank));
      st.table.hole = hole;
    }
    while (standard::handRuns(st)) standard::userFold(st, out);
  }
}

// Every action of the hand, the blinds first, as the events report them.
TEST_F(StrongSeatView, ThePublicActionsAreTheHandsEvents) {
  standard::dealHand(st, out);
  while (standard::handRuns(st)) standard::userCheckOrCall(st, out);
  // The blinds are in the hand's start, then each action is one event.
  struct Public {
    int seat;
    std::int32_t paid;
  };
  std::vector<Public> reported;
  for (const MatchEvent& event : desktop.matchEvents) {
    if (const auto* started = std::get_if<HandStartedEvent>(&event)) {
      reported = {{started->smallBlindSeat, started->smallBlindPosted},
                  {started->bigBlindSeat, started->bigBlindPosted}};
    } else if (const auto* action = std::get_if<ActionEvent>(&event)) {
      reported.push_back({action->seat, action->amount});
    }
  }
  const int actions = static_cast<int>(reported.size());
  for (int i = 0; i < std::min<int>(actions, st.publicActions.count()); ++i) {
    EXPECT_EQ(st.publicActions.items[i].seat, reported[i].seat) << "action " << i;
    EXPECT_EQ(st.publicActions.items[i].paid, reported[i].paid) << "action " << i;
  }
  EXPECT_EQ(actions, st.publicActions.count());
  EXPECT_EQ(st.publicActions.items[0].move, strong::Move::SmallBlind);
  EXPECT_EQ(st.publicActions.items[1].move, strong::Move::BigBlind);
}

// A round begun with two players has no cap on raises: a hand of hundreds of actions is seen
// whole, its last raise included.
TEST(StrongActionLog, KeepsEveryActionOfALongHand) {
  strong::ActionLog log;
  constexpr int kActions = 400;
  for (int i = 0; i < kActions; ++i)
    log.add({static_cast<std::int8_t>(i % 2), strong::Street::River, strong::Move::BetOrRaise, i});
  ASSERT_EQ(log.count(), kActions);
  EXPECT_EQ(log.items.back().paid, kActions - 1);
  log.clear();
  EXPECT_EQ(log.count(), 0);
}

TEST_F(StrongSeatView, MixedSeatsAndANewMatchForgetsTheObservations) {
  standard::seatOpponents(st, Opponents::Mixed);
  const std::array<bool, kSeatCount> mixed{false, true, false, true, false, true, false, true};
  EXPECT_EQ(st.strongSeat, mixed);
  standard::seatOpponents(st, Opponents::Classic);
  EXPECT_EQ(st.strongSeat, (std::array<bool, kSeatCount>{}));
  standard::seatOpponents(st, Opponents::Strong);
  for (int hand = 0; hand < 5; ++hand) {
    standard::dealHand(st, out);
    while (standard::handRuns(st)) standard::userCheckOrCall(st, out);
  }
  EXPECT_EQ(st.observed[You].hands, 5);
  EXPECT_EQ(st.observed[You].preflopRaises, 0);
  desktop.answers = {true};
  standard::startNewMatch(st, out, "1000");
  EXPECT_EQ(st.observed[You].hands, 0);
}

}  // namespace
}  // namespace holdem::testing
