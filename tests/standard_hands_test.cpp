// Standard hands with chosen cards and scripted opponents: the big blind's option, raises to the
// cap, an all-in for less with a side pot and an odd chip, the last seat left, the board run out
// when all are all-in, and the end of a heads-up match.
#include <gtest/gtest.h>

#include "standard/standard_texts.h"
#include "tests/support/standard_fixture.h"

namespace holdem::testing {
namespace {

using standard::Choice;
using enum Choice;

// Three seats: You on the button, Freak the small blind, Geek the big blind.
constexpr std::array<std::int32_t, kSeatCount> kThreeSeats{100, 100, 100, 0, 0, 0, 0, 0};

ChosenDeal anyCards() { return {}; }

class StandardHands : public StandardFixture {};

struct OptionCase {
  const char* name;
  Choice bigBlind;  // the big blind's choice after the user and the small blind have called
  Stage stage;
  std::int32_t currentBet, toCall, pot;
  const char* callCaption;
};

// clang-format off
//   name                        big blind    stage           bet  call  pot  Call button
constexpr std::array<OptionCase, 2> kOptionCases{{
    {"the big blind raises",     BetOrRaise,  Stage::PreFlop, 4,   2,    8,   "Call 2"},
    {"the big blind checks",     CheckOrCall, Stage::Flop,    0,   0,    6,   "Check"},
}};
// clang-format on

TEST_F(StandardHands, TheBigBlindHasTheOptionAndTheCallersAnswerItsRaise) {
  for (const OptionCase& c : kOptionCases) {
    SCOPED_TRACE(c.name);
    seat(kThreeSeats, Robot);
    deal(anyCards(), {});
    ASSERT_EQ(st.toAct, You);  // first after the big blind
    EXPECT_EQ(st.button, You);
    EXPECT_EQ(st.smallBlindSeat, Freak);
    EXPECT_EQ(st.bigBlindSeat, Geek);
    script({CheckOrCall, c.bigBlind, CheckOrCall, CheckOrCall});
    standard::userCheckOrCall(st, out);
    EXPECT_EQ(st.toAct, You);
    EXPECT_EQ(st.table.stage, c.stage);
    EXPECT_EQ(st.currentBet, c.currentBet);
    EXPECT_EQ(st.table.toCall, c.toCall);
    EXPECT_EQ(st.table.pot, c.pot);
    EXPECT_EQ(standard::standardTexts(st).table.checkOrCall.caption, c.callCaption);
    // Pre-flop the small blind, then the big blind; on the flop the blinds again, first to act.
    const std::vector<int> asked = c.stage == Stage::Flop
                                       ? std::vector<int>{Freak, Geek, Freak, Geek}
                                       : std::vector<int>{Freak, Geek};
    EXPECT_EQ(ScriptedChoices::asked, asked);
  }
}

TEST_F(StandardHands, TheUserReRaisesToTheCapAndARaisePastItIsACall) {
  seat(kThreeSeats, Robot);
  deal(anyCards(), {});
  script({BetOrRaise, CheckOrCall});
  standard::userBetOrRaise(st, out);  // 4: the second bet
  // Freak raises to 6, Geek calls: the user may raise once more.
  ASSERT_EQ(st.toAct, You);
  EXPECT_EQ(st.bets, 3);
  EXPECT_TRUE(st.table.actions.raise);
  EXPECT_EQ(standard::standardTexts(st).table.checkOrCall.caption, "Call 2");
  EXPECT_EQ(standard::standardTexts(st).table.raise.caption, "Raise");
  script({BetOrRaise, BetOrRaise});
  desktop.clearLog();
  standard::userBetOrRaise(st, out);  // 8: the fourth bet, the cap
  // Both seats would raise; at the cap they call the 2 they owe, and the flop comes.
  const std::vector<std::string> events = eventTexts();
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(std::vector(events.begin(), events.begin() + 4),
            (std::vector<std::string>{"Raise 0 4", "Call 1 2", "Call 2 2", "Flop"}));
  EXPECT_EQ(st.table.pot, 24);
  EXPECT_EQ(st.table.stage, Stage::Flop);
  EXPECT_EQ(standard::standardTexts(st).table.raise.caption, "Bet");
}

TEST_F(StandardHands, AtTheCapTheUserCanOnlyCallOrFold) {
  seat(kThreeSeats, Robot);
  deal(anyCards(), {});
  script({BetOrRaise, BetOrRaise});
  standard::userBetOrRaise(st, out);  // 4; Freak 6, Geek 8
  ASSERT_EQ(st.toAct, You);
  EXPECT_EQ(st.bets, standard::kBetCap);
  EXPECT_FALSE(st.table.actions.raise);
  EXPECT_EQ(st.table.toCall, 4);
  const std::int32_t pot = st.table.pot;
  standard::userBetOrRaise(st, out);  // not offered: nothing happens
  EXPECT_EQ(st.table.pot, pot);
}

TEST_F(StandardHands, AnAllInForLessMakesASidePotAndTheOddChipGoesLeftOfTheButton) {
  seat({100, 3, 100, 0, 0, 0, 0, 0}, Robot);
  ChosenDeal cards;
  cards.hole[You] = holeCards("Ac 3d");
  cards.hole[Freak] = holeCards("Qh 5s");
  cards.hole[Geek] = holeCards("Ad 4c");
  cards.board = boardCards("2c 7d 9h Js Ks");
  deal(cards, {});
  // The user raises to 4; Freak has 2 left after its blind and calls all-in for 3; Geek calls.
  script({CheckOrCall, CheckOrCall});
  standard::userBetOrRaise(st, out);
  EXPECT_EQ(st.action[Freak], standard::SeatAction::AllIn);
  EXPECT_EQ(st.table.stage, Stage::Flop);
  // Without chips, Freak's cards stay on the table; a seat not dealt in holds none.
  EXPECT_TRUE(holdsCards(st.table, Freak));
  EXPECT_FALSE(holdsCards(st.table, Master));
  // Geek and the user check it down.
  while (standard::handRuns(st)) standard::userCheckOrCall(st, out);
  // Main pot 9 (3 from each): the user and Geek tie with A K J 9 7 and split it 4 and 5, the odd
  // chip to Geek, the first winner left of the user's button; the side pot of 2 is split 1 and 1.
  EXPECT_EQ(st.pots, 2);
  EXPECT_EQ(st.won, (std::array<std::int32_t, kSeatCount>{5, 0, 6, 0, 0, 0, 0, 0}));
  EXPECT_EQ(st.table.cash, (std::array<std::int32_t, kSeatCount>{101, 0, 102, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(st.table.result.winners[You]);
  EXPECT_TRUE(st.table.result.winners[Geek]);
  EXPECT_FALSE(st.table.result.winners[Freak]);
  EXPECT_TRUE(holdsCards(st.table, Freak)) << "the loser all-in shows its cards at the showdown";
}

TEST_F(StandardHands, TheResultLineNamesASidePotWonFromSeatsThatFolded) {
  seat({100, 3, 100, 0, 0, 0, 0, 0}, Robot);
  ChosenDeal cards;
  cards.hole[You] = holeCards("7c 2d");
  cards.hole[Freak] = holeCards("Ah Ad");
  cards.hole[Geek] = holeCards("Kc Qd");
  cards.board = boardCards("3c 8d 9h Js 4s");
  deal(cards, {});
  // The user raises to 4, Freak calls all-in for 3, Geek calls; on the flop Geek checks and
  // folds to the user's bet, which leaves the side pot to the user alone.
  script({CheckOrCall, CheckOrCall, CheckOrCall, Fold});
  standard::userBetOrRaise(st, out);
  ASSERT_EQ(st.table.stage, Stage::Flop);
  standard::userBetOrRaise(st, out);
  ASSERT_FALSE(standard::handRuns(st));
  // Freak's aces take the main pot of 9; the side pot of 2 from Geek is the user's.
  EXPECT_EQ(st.table.cash, (std::array<std::int32_t, kSeatCount>{98, 9, 96, 0, 0, 0, 0, 0}));
  EXPECT_EQ(standard::standardTexts(st).table.result, "Freak wins the main pot, You the side pot");
  const auto* ended = std::get_if<HandEndedEvent>(&desktop.matchEvents.back());
  ASSERT_NE(ended, nullptr);
  EXPECT_EQ(ended->resultLine, "Freak wins the main pot, You the side pot");
}

struct LastSeatCase {
  const char* name;
  bool userFolds;                 // else the user raises
  std::vector<Choice> opponents;  // Freak's and Geek's answers
  int winner;
  std::array<std::int32_t, 3> cash;  // You, Freak, Geek
  Outcome outcome;
};

TEST_F(StandardHands, TheHandEndsAsSoonAsOneSeatIsLeft) {
  const std::array<LastSeatCase, 2> cases{{
      {"everyone folds to the user's raise",
       false,
       {Fold, Fold},
       You,
       {103, 99, 98},
       Outcome::Uncontested},
      {"the user folds, Freak raises, Geek folds",
       true,
       {BetOrRaise, Fold},
       Freak,
       {100, 102, 98},
       Outcome::Showdown},
  }};
  for (const LastSeatCase& c : cases) {
    SCOPED_TRACE(c.name);
    seat(kThreeSeats, Robot);
    deal(anyCards(), {});
    script(c.opponents);
    desktop.clearLog();
    if (c.userFolds)
      standard::userFold(st, out);
    else
      standard::userBetOrRaise(st, out);
    EXPECT_FALSE(standard::handRuns(st));
    EXPECT_EQ(st.table.stage, Stage::PreFlop);  // no board dealt
    EXPECT_EQ(st.table.result.outcome, c.outcome);
    EXPECT_EQ(st.table.cash[You], c.cash[0]);
    EXPECT_EQ(st.table.cash[Freak], c.cash[1]);
    EXPECT_EQ(st.table.cash[Geek], c.cash[2]);
    EXPECT_TRUE(st.table.actions.deal);
    EXPECT_FALSE(st.table.actions.checkOrCall);
    ASSERT_FALSE(desktop.matchEvents.empty());
    const auto* ended = std::get_if<HandEndedEvent>(&desktop.matchEvents.back());
    ASSERT_NE(ended, nullptr);
    for (int seat = 0; seat < kSeatCount; ++seat)
      EXPECT_EQ(ended->pots[0].won[seat] + ended->returned[seat] > 0, seat == c.winner)
          << "paid at the end: seat " << seat;
  }
}

TEST_F(StandardHands, WhenAllButOneAreAllInTheBoardIsDealtWithoutBetting) {
  // Heads-up: the user on the button posts the small blind and has 2 left.
  seat({3, 100, 0, 0, 0, 0, 0, 0}, Robot);
  ChosenDeal cards;
  cards.hole[You] = holeCards("As Ah");
  cards.hole[Freak] = holeCards("Kc Kd");
  cards.board = boardCards("2c 7d 9h Js 3s");
  deal(cards, {});
  ASSERT_EQ(st.smallBlindSeat, You);
  ASSERT_EQ(st.toAct, You);
  script({CheckOrCall});
  desktop.clearLog();
  standard::userBetOrRaise(st, out);  // all-in for 3 in all
  EXPECT_EQ(ScriptedChoices::asked, std::vector<int>{Freak});
  EXPECT_EQ(eventTexts(),
            (std::vector<std::string>{"Raise 0 2", "Call 1 1", "Flop", "Turn", "River", "Ended"}));
  EXPECT_EQ(st.table.stage, Stage::Showdown);
  EXPECT_EQ(st.table.cash[You], 6);
  EXPECT_EQ(st.table.cash[Freak], 97);
}

struct MatchEndCase {
  const char* name;
  std::array<std::int32_t, kSeatCount> cash;
  const char* message;
};

// clang-format off
//   name                           cash (You, Freak)                message
const std::array<MatchEndCase, 2> kMatchEnds{{
    {"Freak's last chips lose",      {100, 2, 0, 0, 0, 0, 0, 0},      "You win!"},
    {"the user's last chips lose",   {2, 100, 0, 0, 0, 0, 0, 0},      "You lose!"},
}};
// clang-format on

TEST_F(StandardHands, AHeadsUpMatchEndsWithTheHandThatBreaksASeat) {
  for (const MatchEndCase& c : kMatchEnds) {
    SCOPED_TRACE(c.name);
    seat(c.cash, Robot);
    ChosenDeal cards;
    const bool userWins = c.cash[You] > c.cash[Freak];
    cards.hole[You] = holeCards(userWins ? "As Ah" : "Kc Kd");
    cards.hole[Freak] = holeCards(userWins ? "Kc Kd" : "As Ah");
    cards.board = boardCards("2c 7d 9h Js 3s");
    desktop.clearLog();
    deal(cards, {});
    // The user on the button owes 1 of the big blind; nobody is left to raise against.
    ASSERT_EQ(st.toAct, You);
    EXPECT_FALSE(st.table.actions.raise);
    EXPECT_EQ(standard::standardTexts(st).table.checkOrCall.caption, "Call 1");
    standard::userCheckOrCall(st, out);
    EXPECT_EQ(st.table.stage, Stage::Showdown);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0], (FakeDesktop::Message{c.message, "Game over"}));
    EXPECT_FALSE(st.table.actions.deal);
    EXPECT_FALSE(st.table.actions.checkOrCall);
  }
}

}  // namespace
}  // namespace holdem::testing
