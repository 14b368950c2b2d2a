// The classic game's match events, told by ClassicMatch from the classic table: the user's fold
// with the opponents going on to their showdown or leaving one of them uncontested, the pot that
// holds both blinds whether or not they were paid, the user's all-in, and New game with its
// second deal and the hand it abandons.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "classic/classic_match.h"
#include "cli/match_event_check.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/recording_settings.h"

namespace holdem::testing {
namespace {

using cli::EventCounts;
using cli::MatchEventCheck;

// A classic match started on chosen cash, on a recording desktop.
struct ClassicGame {
  explicit ClassicGame(const std::array<std::int32_t, kSeatCount>& cash) {
    for (int seat = 0; seat < kSeatCount; ++seat) settings.values[kCashKeys[seat]] = cash[seat];
    desk.clock = 3;
    events.add(desk);
    match.startUp(settings);
  }

  template <typename Event>
  std::vector<Event> eventsOf() const {
    std::vector<Event> found;
    for (const MatchEvent& e : desk.matchEvents)
      if (const auto* event = std::get_if<Event>(&e)) found.push_back(*event);
    return found;
  }

  std::string checked() const {
    MatchEventCheck check;
    for (const MatchEvent& e : desk.matchEvents) check.onMatchEvent(e);
    return check.violation;
  }

  FakeDesktop desk;
  EventHub events;
  ClassicMatch match{desk, events};
  const TableState& ts = match.state();
  RecordingSettings settings;
};

TEST(ClassicMatchEvents, TheFirstHandTellsItsBlindsAroundRobot) {
  ClassicGame g({1200, 1200, 1200, 1200, 1200, 0, 1200, 1200});
  const auto started = g.eventsOf<HandStartedEvent>();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].rules, RuleSet::Classic);
  EXPECT_EQ(started[0].button, Pinhead);  // out of the match: the classic blinds move regardless
  EXPECT_EQ(started[0].smallBlindSeat, Expert);
  EXPECT_EQ(started[0].bigBlindSeat, Robot);
  EXPECT_EQ(started[0].smallBlindPosted, 1);
  EXPECT_EQ(started[0].bigBlindPosted, 2);
  EXPECT_FALSE(started[0].dealtIn[Pinhead]);
  EXPECT_TRUE(started[0].dealtIn[You]);
  EXPECT_EQ(started[0].aiLevel, 0);
}

struct FoldCase {
  const char* name;
  std::array<std::int32_t, kSeatCount> cash;
  HandEnding ending;
};

// clang-format off
const std::array<FoldCase, 2> kFolds{{
    {"several opponents go on to their showdown",
     {1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200}, HandEnding::Showdown},
    {"one opponent is left and takes the pot uncontested, the small blind unpaid in it",
     {1200, 0, 0, 0, 0, 0, 0, 1200},                   HandEnding::Uncontested},
}};
// clang-format on

TEST(ClassicMatchEvents, TheUsersFoldEndsTheHandAsTheTableShowsIt) {
  for (const FoldCase& c : kFolds) {
    SCOPED_TRACE(c.name);
    ClassicGame g(c.cash);
    ASSERT_TRUE(g.ts.actions.fold) << "the opponents ended the hand first";
    g.match.fold();
    EXPECT_EQ(g.checked(), "");
    const auto ended = g.eventsOf<HandEndedEvent>();
    ASSERT_EQ(ended.size(), 1u);
    const HandEndedEvent& e = ended[0];
    EXPECT_EQ(e.ending, c.ending);
    ASSERT_EQ(e.potCount, 1);
    EXPECT_EQ(e.pots[0].amount, g.ts.pot);
    EXPECT_FALSE(e.pots[0].eligible[You]);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      // Shown exactly where the table names a hand and the hand was contested.
      const bool named = g.ts.status[seat].status == Status::Hand;
      EXPECT_EQ(e.shown[seat], c.ending == HandEnding::Showdown && named) << "seat " << seat;
      EXPECT_EQ(e.pots[0].won[seat] > 0, g.ts.result.winners[seat]) << "seat " << seat;
    }
    EXPECT_EQ(e.cash, g.ts.cash);
    if (c.ending == HandEnding::Uncontested) {
      EXPECT_EQ(e.pots[0].amount, 3);  // Expert's small blind was not paid but is in the pot
      EXPECT_EQ(e.pots[0].won[Robot], 3);
      EXPECT_EQ(g.eventsOf<HandStartedEvent>()[0].smallBlindPosted, 0);
    }
  }
}

TEST(ClassicMatchEvents, TheUsersCallOfAllItsChipsIsAllIn) {
  for (const std::int32_t cash : {2, 1}) {  // exactly the call, and short of it
    SCOPED_TRACE(cash);
    ClassicGame g({cash, 1200, 1200, 1200, 1200, 1200, 1200, 1200});
    ASSERT_TRUE(g.ts.actions.checkOrCall) << "the opponents ended the hand first";
    g.desk.clearLog();
    g.match.checkOrCall();
    const auto actions = g.eventsOf<ActionEvent>();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions[0].seat, You);
    EXPECT_EQ(actions[0].kind, ActionKind::Call);
    EXPECT_TRUE(actions[0].allIn);
    for (std::size_t i = 1; i < actions.size(); ++i)
      EXPECT_FALSE(actions[i].seat == You && actions[i].allIn) << "the user is all-in once";
  }
}

TEST(ClassicMatchEvents, NewGameAbandonsTheHandAndTellsTheSecondDeal) {
  ClassicGame g({1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200});
  ASSERT_TRUE(g.ts.actions.fold);
  const auto cashDuring = g.ts.cash;
  const std::size_t before = g.desk.matchEvents.size();
  g.desk.answers = {true};
  g.match.newMatch("800");
  EXPECT_EQ(g.checked(), "");
  ASSERT_GE(g.desk.matchEvents.size(), before + 3);
  const auto* abandoned = std::get_if<HandEndedEvent>(&g.desk.matchEvents[before + 0]);
  ASSERT_NE(abandoned, nullptr);
  EXPECT_EQ(abandoned->ending, HandEnding::Abandoned);
  EXPECT_EQ(abandoned->cash, cashDuring);
  EXPECT_TRUE(std::holds_alternative<MatchStartedEvent>(g.desk.matchEvents[before + 1]));
  EXPECT_TRUE(std::holds_alternative<HandStartedEvent>(g.desk.matchEvents[before + 2]));
  // The cards played are those of the second deal, told last.
  const auto* dealt = std::get_if<CardsDealtEvent>(&g.desk.matchEvents.back());
  ASSERT_NE(dealt, nullptr);
  EXPECT_EQ(dealt->hole, g.ts.hole);
  EXPECT_EQ(dealt->board, g.ts.board);
}

}  // namespace
}  // namespace holdem::testing
