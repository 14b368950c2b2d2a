// The betting of a standard hand held to a cardroom's rules, with chosen cash and scripted
// opponents: what a short all-in seat wins uncontested, a raise offered only when another seat
// could answer it, no turn for the last seat in play once it has matched every bet, and a raise
// after a short all-in that completes the bet, and no cap on raises in a round begun heads-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/match_event_check.h"
#include "tests/support/standard_fixture.h"

namespace holdem::testing {
namespace {

using standard::Choice;
using enum Choice;

class StandardBettingRules : public StandardFixture {
protected:
  // Blinds of 10 and 20, bets of 20 and 40: a blind can be short of the small blind.
  void useBlindsOfTenAndTwenty() {
    st.table.smallBet = 20;
    st.table.bigBet = 40;
  }
};

TEST_F(StandardBettingRules, AShortAllInBigBlindWinsOnlyWhatItMatched) {
  useBlindsOfTenAndTwenty();
  // The user on the button, Freak posts 10, Geek is all-in for 3 of the big blind.
  seat({100, 100, 3, 0, 0, 0, 0, 0}, Robot);
  deal({}, {});
  ASSERT_EQ(st.bigBlindSeat, Geek);
  ASSERT_EQ(st.toAct, You);
  script({Fold});
  standard::userFold(st, out);
  ASSERT_FALSE(standard::handRuns(st));
  // Geek wins its own 3 and 3 of Freak's 10; the 7 nobody matched go back to Freak.
  EXPECT_EQ(st.table.cash, (std::array<std::int32_t, kSeatCount>{100, 97, 6, 0, 0, 0, 0, 0}));
  EXPECT_EQ(st.won, (std::array<std::int32_t, kSeatCount>{0, 7, 6, 0, 0, 0, 0, 0}));
  const auto* ended = std::get_if<HandEndedEvent>(&desktop.matchEvents.back());
  ASSERT_NE(ended, nullptr);
  EXPECT_EQ(ended->returned, (std::array<std::int32_t, kSeatCount>{0, 7, 0, 0, 0, 0, 0, 0}));
  ASSERT_EQ(ended->potCount, 1);
  EXPECT_EQ(ended->pots[0].amount, 6);
  EXPECT_EQ(ended->pots[0].won[Geek], 6);
}

struct AnswerCase {
  const char* name;
  std::int32_t smallBlindCash;  // Freak's, before the blind of 1
  bool raiseOffered;
};

// clang-format off
//   name                                               Freak's cash  Raise
constexpr std::array<AnswerCase, 2> kAnswerCases{{
    {"the small blind can only call all-in",           2,            false},
    {"the small blind has a chip beyond the call",     3,            true},
}};
// clang-format on

TEST_F(StandardBettingRules, RaiseIsOfferedOnlyWhenAnotherSeatCouldAnswerIt) {
  for (const AnswerCase& c : kAnswerCases) {
    SCOPED_TRACE(c.name);
    // The user on the button; Geek is all-in for its big blind of 2.
    seat({100, c.smallBlindCash, 2, 0, 0, 0, 0, 0}, Robot);
    deal({}, {});
    ASSERT_EQ(st.toAct, You);
    EXPECT_EQ(st.table.actions.raise, c.raiseOffered);
  }
}

struct ClosedCase {
  const char* name;
  std::int32_t userCash;  // on the button, before acting
  bool userRaises;        // else the user calls
  std::vector<int> asked;
};

TEST_F(StandardBettingRules, TheLastSeatInPlayActsOnlyWhileItOwesChips) {
  const std::array<ClosedCase, 2> cases{{
      {"the user calls all-in: nothing is left to decide", 2, false, {}},
      {"the user raises all-in: Geek owes 1", 3, true, {Geek}},
  }};
  for (const ClosedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Freak is all-in for its small blind of 1; Geek posts 2 and is the only seat left in play.
    seat({c.userCash, 1, 100, 0, 0, 0, 0, 0}, Robot);
    deal({}, {});
    ASSERT_EQ(st.toAct, You);
    script({});
    if (c.userRaises)
      standard::userBetOrRaise(st, out);
    else
      standard::userCheckOrCall(st, out);
    EXPECT_EQ(ScriptedChoices::asked, c.asked);
    EXPECT_EQ(st.table.stage, Stage::Showdown) << "the board is dealt out without betting";
  }
}

struct CompleteCase {
  const char* name;
  std::int32_t userCash;  // on the button: all of it goes in with the user's raise
  std::int32_t raisedTo;  // Freak's raise from the small blind, which Geek calls
};

// clang-format off
//   name                                                     cash  raised to
constexpr std::array<CompleteCase, 2> kCompleteCases{{
    {"an all-in 5 over the big blind: Freak completes it",   25,   40},
    {"an all-in 10 over it is a full raise: Freak re-raises", 30,   50},
}};
// clang-format on

TEST_F(StandardBettingRules, ARaiseAfterAShortAllInCompletesTheBet) {
  for (const CompleteCase& c : kCompleteCases) {
    SCOPED_TRACE(c.name);
    useBlindsOfTenAndTwenty();
    seat({c.userCash, 100, 100, 0, 0, 0, 0, 0}, Robot);
    deal({}, {});
    ASSERT_EQ(st.toAct, You);
    script({BetOrRaise, CheckOrCall});
    standard::userBetOrRaise(st, out);
    EXPECT_EQ(st.handBet[Freak], c.raisedTo);
    EXPECT_EQ(st.handBet[Geek], c.raisedTo);
  }
}

struct CapCase {
  const char* name;
  std::array<std::int32_t, kSeatCount> cash;  // the user on the button
  std::vector<Choice> opponents;              // in the order asked; then they check or call
  Stage round;  // the round looked at: before it the user checks or calls
  int raises;   // bets and raises made in that round, the big blind not counted
};

TEST_F(StandardBettingRules, ARoundBegunHeadsUpHasNoCapOnRaises) {
  const std::array<CapCase, 4> cases{{
      // The user raises and Freak re-raises three times, the user once more, Freak calls.
      {"heads-up from the deal",
       {100, 100, 0, 0, 0, 0, 0, 0},
       {BetOrRaise, BetOrRaise, BetOrRaise},
       Stage::PreFlop,
       7},
      // Freak folds pre-flop; on the flop Geek bets and re-raises twice, the user raises thrice.
      {"the flop round begins with two after a fold",
       {100, 100, 100, 0, 0, 0, 0, 0},
       {Fold, CheckOrCall, BetOrRaise, BetOrRaise, BetOrRaise},
       Stage::Flop,
       6},
      // The user, Freak and Geek raise to the cap; the user and Freak can then only call.
      {"three-handed the cap holds",
       {100, 100, 100, 0, 0, 0, 0, 0},
       {BetOrRaise, BetOrRaise, BetOrRaise},
       Stage::PreFlop,
       3},
      // Freak folds to the user's raise; Geek and the user raise to the cap, Geek then calls.
      {"a round begun with three keeps the cap when a fold leaves two",
       {100, 100, 100, 0, 0, 0, 0, 0},
       {Fold, BetOrRaise, BetOrRaise, BetOrRaise},
       Stage::PreFlop,
       3},
  }};
  for (const CapCase& c : cases) {
    SCOPED_TRACE(c.name);
    seat(c.cash, Robot);
    desktop.clearLog();
    deal({}, c.opponents);
    ScriptedChoices::asked.clear();
    for (int turn = 0; turn < 20 && standard::handRuns(st) && st.table.stage <= c.round; ++turn) {
      if (st.table.stage == c.round && st.table.actions.raise)
        standard::userBetOrRaise(st, out);
      else
        standard::userCheckOrCall(st, out);
    }
    EXPECT_GT(st.table.stage, c.round) << "the round has closed";
    // The raises reported between the round's street and the next.
    const std::vector<std::string> events = eventTexts();
    const std::string street = c.round == Stage::PreFlop ? "Started" : "Flop";
    auto from = std::find(events.begin(), events.end(), street);
    ASSERT_NE(from, events.end());
    const auto to = std::find_if(from + 1, events.end(), [](const std::string& e) {
      return e == "Flop" || e == "Turn" || e == "Ended";
    });
    EXPECT_EQ(std::count_if(from, to, [](const std::string& e) { return e.starts_with("Raise"); }),
              c.raises);
    cli::MatchEventCheck check;
    check.onMatchEvent(MatchStartedEvent{RuleSet::Standard, 1000});
    for (const MatchEvent& e : desktop.matchEvents) check.onMatchEvent(e);
    EXPECT_EQ(check.violation, "");
  }
}

}  // namespace
}  // namespace holdem::testing
