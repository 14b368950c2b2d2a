/*
 * Checks what a classic opponent does when it must answer a bet and when its own turn comes.
 * answerBet takes a range of seats through calling or folding. takeTurn first advances the stage
 * if the seat is the stage seat, then rolls once to check or raise, and a raise is answered at
 * once by the later seats. The tests start from flopTable, with 100 in cash per seat and a pot of
 * 30, and change the fields their case needs. Expected generator states are worked out from a copy
 * before the call, because one roll too many or too few would shift the decisions that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/opponent_turns.h"
#include "opponents/judgement.h"
#include "opponents/raise_odds.h"
#include "present/table_texts.h"
#include "tests/support/classic_desk.h"
#include "tests/support/opponents_fixture.h"

namespace holdem {
namespace {

using testing::ClassicDesk;
using testing::flopTable;
using testing::giveStraight;
using testing::randomAfterDraws;
using testing::randomForRolls;
using testing::setHole;

// Builds the entry that the desktop logs when a seat's card area is cleared, so that a fold can be
// matched to the seat that made it.
std::string clearRequest(int seat) {
  return "clearCardArea " + std::to_string(static_cast<int>(cardAreaOf(seat)));
}

std::string statusOf(const TableState& ts, int seat) { return tableTexts(ts).status[seat]; }

// ---- what an answer does to the table ----

class Respond : public ::testing::Test {
protected:
  // The answer of one seat, as a bet's answers run it.
  void answer(int seat) { answerBet(ts, desktop, seat, seat); }

  // The fixture gives each test a fresh table, but loops inside a test must reset it themselves,
  // or cash and folds would carry over from one seat to the next.
  TableState ts = flopTable();
  ClassicDesk desktop;
};

TEST_F(Respond, EverySeatCallsWithItsOwnCardsAndLabels) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
    ts = flopTable();
    desktop.clearLog();
    // A pair of Sevens in this seat's hole cards.
    setHole(ts, seat, "7s " + testing::cardText(ts.hole[seat][1]));
    ts.toCall = 4;
    // Must be taken before the answer, which moves ts.random on.
    const Random expected = randomAfterDraws(ts.random, 2);
    answer(seat);
    const std::string row(kSeatNames[seat]);
    const TableTexts t = tableTexts(ts);
    EXPECT_EQ(decisionInputs(ts, seat).hand.strength, 105) << row;
    EXPECT_EQ(t.status[seat], "Calls") << row;
    // Calling 4 moves exactly that much: 100 - 4 is 96 here, and the pot goes from 30 to 34.
    EXPECT_EQ(ts.cash[seat], 96) << row;
    EXPECT_EQ(t.cash[seat], "96") << row;
    EXPECT_EQ(ts.pot, 34) << row;
    EXPECT_EQ(t.pot, "34") << row;
    EXPECT_EQ(ts.toCall, 4) << row;
    EXPECT_EQ(ts.random.state, expected.state) << row << ": two rolls per response";
    EXPECT_TRUE(desktop.calls.empty()) << row;
    for (int other = 0; other < kSeatCount; ++other)
      if (other != seat) {
        EXPECT_EQ(ts.cash[other], 100) << row << " moved the cash of " << other;
      }
  }
}

TEST_F(Respond, EverySeatFoldsInItsOwnCardArea) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
    ts = flopTable();
    desktop.clearLog();
    ts.cash[seat] = 3;  // less than toCall: folds whatever the hand and the rolls
    ts.toCall = 4;
    // Starting at 2 shows that a fold adds one to the count, and keeps the count below the seven
    // that would end the hand.
    ts.outCount = 2;
    const Random expected = randomAfterDraws(ts.random, 2);
    answer(seat);
    const std::string row(kSeatNames[seat]);
    EXPECT_EQ(desktop.calls, std::vector<std::string>{clearRequest(seat)}) << row;
    EXPECT_EQ(statusOf(ts, seat), "Folds") << row;
    EXPECT_EQ(ts.folded[seat], 1) << row;
    EXPECT_EQ(ts.outCount, 3) << row;
    EXPECT_EQ(ts.cash[seat], 3) << row;
    EXPECT_EQ(ts.pot, 30) << row;
    EXPECT_EQ(ts.toCall, 4) << row;
    EXPECT_EQ(ts.random.state, expected.state) << row << ": two rolls per response";
  }
}

// The boundary of the forced fold: only cash below toCall folds, so 4 against 4 still calls. The
// seat is left with 0 and from then on does not count as active, although it has not folded.
TEST_F(Respond, CashEqualToToCallCallsDownToZero) {
  ts.cash[Master] = 4;
  ts.toCall = 4;
  answer(Master);
  EXPECT_EQ(statusOf(ts, Master), "Calls");
  EXPECT_EQ(ts.cash[Master], 0);
  EXPECT_EQ(tableTexts(ts).cash[Master], "0");
  EXPECT_FALSE(isActive(ts, Master));
}

// stageSeat holds a position code, which falls as the seat index rises: Freak is 7, Robot is 1,
// and the user is 8. When the seat holding it folds, it moves on to the next later seat that has
// neither folded nor run out of cash, and after Robot to the user. With Geek at 6, Master folded
// and Champ broke, it lands on Pinhead, 3. A fold by another seat leaves it where it is.
TEST_F(Respond, AFoldPassesTheStageSeatOnToTheNextActiveSeat) {
  struct Case {
    int seat, stageSeat;
    std::vector<int> folded, broke;
    int expected;
  };
  // clang-format off
  const Case cases[] = {
      {Robot,   1, {},                            {},             8},
      {Freak,   7, {Geek, Master, Pinhead, Robot}, {Champ, Expert}, 8},
      {Freak,   7, {},                            {},             6},
      {Geek,    6, {Master},                      {Champ},        3},
      {Pinhead, 3, {},                            {Expert},       1},
      {Expert,  2, {Robot},                       {},             8},
      {Master,  2, {},                            {},             2},  // not the stage seat
      {Champ,   8, {},                            {},             8},
  };
  // clang-format on
  for (const Case& c : cases) {
    ts = flopTable();
    for (int s : c.folded) ts.folded[s] = 1;
    for (int s : c.broke) ts.cash[s] = 0;
    ts.folded[You] = 1;  // You is taken without a test
    ts.stageSeat = c.stageSeat;
    // Cash of 1 against a call of 2 forces the fold, whatever the rolls.
    ts.cash[c.seat] = 1;
    ts.toCall = 2;
    answer(c.seat);
    EXPECT_EQ(ts.stageSeat, c.expected) << kSeatNames[c.seat] << " at " << c.stageSeat;
  }
}

TEST_F(Respond, TheSeventhFoldHandsTheUserThePotAndStillPassesTheStageSeat) {
  // Only the count is set, not the folded flags. The hand therefore ends because outCount reaches
  // 7, while the stage seat is still passed on by looking at each seat's own state.
  ts.outCount = 6;
  ts.stageSeat = 4;
  ts.cash[Champ] = 1;
  ts.toCall = 2;
  ts.cash[You] = 50;
  answer(Champ);
  const TableTexts t = tableTexts(ts);
  EXPECT_EQ(ts.outCount, 7);
  EXPECT_EQ(t.result, "you win    ");
  // The user's 50 plus the pot of 30.
  EXPECT_EQ(ts.cash[You], 80);
  EXPECT_EQ(t.cash[You], "80");
  EXPECT_TRUE(t.deal.enabled);
  EXPECT_FALSE(t.checkOrCall.enabled);
  EXPECT_EQ(ts.stageSeat, 3) << "Pinhead still has cash; the fold passes the stage seat on";
  EXPECT_EQ(t.status[Champ], "Folds");
}

// One below the limit: the sixth fold still leaves an opponent in the hand, so no result is
// written and the user is paid nothing.
TEST_F(Respond, AFoldBeforeTheSeventhLeavesThePot) {
  ts.outCount = 5;
  ts.cash[Champ] = 1;
  ts.toCall = 2;
  answer(Champ);
  EXPECT_EQ(ts.outCount, 6);
  EXPECT_EQ(tableTexts(ts).result, "");
  EXPECT_EQ(ts.cash[You], 100);
}

TEST_F(Respond, SeatsThatAreNotActiveAreNotAsked) {
  ts.folded[Geek] = 1;
  ts.cash[Master] = 0;
  ts.toCall = 2;
  const Random before = ts.random;
  // Both ends of the range are included. Geek is skipped for having folded and Master for having
  // no cash; Master is not made to fold, so no card area is cleared.
  answerBet(ts, desktop, Geek, Master);
  EXPECT_EQ(ts.random.state, before.state);
  EXPECT_EQ(ts.pot, 30);
  EXPECT_TRUE(desktop.calls.empty());
}

// ---- the turns ----

constexpr int kRaiseRoll = 50;  // raises with the straight's 100 per cent

// Every opponent's status starts with a text that the tests can tell from what a turn writes.
TableState turnTable() {
  TableState ts = flopTable();
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) setStatus(ts, seat, Status::Calls);
  return ts;
}

class TakeTurn : public ::testing::Test {
protected:
  TableState ts = turnTable();
  ClassicDesk desktop;
};

TEST_F(TakeTurn, ACheckTakesOneRollAndMovesNoMoney) {
  for (Stage stage : {Stage::PreFlop, Stage::Flop, Stage::Turn, Stage::River}) {
    for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
      ts = turnTable();
      ts.stage = stage;
      // Leftovers from earlier play: the check must bring toCall and the raiser flag back to 0 but
      // leave the highlight alone.
      ts.toCall = 6;
      ts.status[seat].highlighted = true;
      ts.lastRaiser[seat] = 1;
      const Random expected = randomAfterDraws(ts.random, 1);
      const std::string row =
          std::string(kSeatNames[seat]) + " stage " + std::to_string(stageNumber(stage));
      // chooseRaise draws from the generator it is given, so it gets a copy. Using ts.random would
      // spend the roll that takeTurn is about to make.
      Random probe = ts.random;
      ASSERT_EQ(chooseRaise(ts, seat, probe), 0) << row << ": the seat checks on this roll";
      takeTurn(ts, desktop, seat);
      const TableTexts t = tableTexts(ts);
      EXPECT_EQ(ts.random.state, expected.state) << row;
      // Before the flop a check is worded as a call, because the blinds are already in.
      EXPECT_EQ(t.status[seat], stage == Stage::PreFlop ? "Calls" : "Check") << row;
      EXPECT_TRUE(t.yellow[seat]) << row << ": colour unchanged";
      EXPECT_EQ(ts.toCall, 0) << row;
      EXPECT_EQ(ts.cash[seat], 100) << row;
      EXPECT_EQ(t.cash[seat], "100") << row;
      EXPECT_EQ(ts.pot, 30) << row;
      EXPECT_EQ(t.pot, "30") << row;
      EXPECT_EQ(ts.lastRaiser[seat], 0) << row;
      EXPECT_EQ(ts.stage, stage) << row;
      EXPECT_TRUE(desktop.calls.empty()) << row;
    }
  }
}

TEST_F(TakeTurn, ASeatThatIsNotActiveTakesNoRollButLosesItsRaiserFlag) {
  struct Case {
    Flag folded;
    std::int32_t cash;
  };
  // Three ways to be inactive: folded with cash in hand, broke, and below zero, which a raiser
  // reaches when it pays more than it has.
  for (Case c : {Case{1, 100}, Case{0, 0}, Case{0, -3}}) {
    ts = turnTable();
    ts.folded[Master] = c.folded;
    ts.cash[Master] = c.cash;
    ts.lastRaiser[Master] = 1;
    ts.toCall = 6;
    const Random before = ts.random;
    takeTurn(ts, desktop, Master);
    const std::string row =
        "folded " + std::to_string(c.folded) + " cash " + std::to_string(c.cash);
    EXPECT_EQ(ts.random.state, before.state) << row;
    EXPECT_EQ(ts.lastRaiser[Master], 0) << row;
    // toCall keeps its 6 because the turn stops before the point where a check would reset it;
    // only the raiser flag is cleared for an inactive seat.
    EXPECT_EQ(ts.toCall, 6) << row;
    EXPECT_EQ(ts.cash[Master], c.cash) << row;
    EXPECT_EQ(statusOf(ts, Master), "Calls") << row;
  }
}

TEST_F(TakeTurn, TheStageSeatAdvancesTheStageEvenWhenItHasFolded) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
    for (Flag folded : {Flag{0}, Flag{1}}) {
      ts = turnTable();
      desktop.clearLog();
      ts.stageSeat = positionCodeOf(seat);
      ts.folded[seat] = folded;
      // A folded seat still moves the stage on but takes no action, hence no roll. Were the
      // advance tied to acting, a folded stage seat would leave the hand stuck on the flop.
      const Random expected = randomAfterDraws(ts.random, folded ? 0 : 1);
      takeTurn(ts, desktop, seat);
      const std::string row = std::string(kSeatNames[seat]) + " folded " + std::to_string(folded);
      EXPECT_EQ(ts.stage, Stage::Turn) << row;
      EXPECT_EQ(desktop.calls, std::vector<std::string>{"drawTable"}) << row;
      // The stage has already changed when the table is drawn, so the drawing belongs to the new
      // stage.
      EXPECT_EQ(desktop.drawnAtStage, std::vector<Stage>{Stage::Turn}) << row;
      EXPECT_EQ(ts.random.state, expected.state) << row;
      // The seat acts first in the new stage: the board it judges has the turn card.
      EXPECT_EQ(cardsAtStage(ts, ts.hole[seat])[kHoleCardCount + 3], ts.board[3]) << row;
    }
  }
}

TEST_F(TakeTurn, OtherSeatsDoNotAdvanceTheStage) {
  ts.stageSeat = positionCodeOf(Champ);
  takeTurn(ts, desktop, Master);
  EXPECT_EQ(ts.stage, Stage::Flop);
  EXPECT_EQ(desktop.drawCount(), 0);
}

// When the stage seat's turn comes at the river, the betting is over: the stage moves on, the
// table is drawn, the pot is paid and Deal becomes available. The seat itself neither checks nor
// raises.
TEST_F(TakeTurn, AdvancingToStageFiveDrawsThenRunsTheShowdown) {
  ts.stage = Stage::River;
  ts.stageSeat = positionCodeOf(Pinhead);
  const Random before = ts.random;
  takeTurn(ts, desktop, Pinhead);
  EXPECT_EQ(ts.stage, Stage::Showdown);
  ASSERT_FALSE(desktop.calls.empty());
  // The drawing has to come first and already at the showdown stage; the showdown's own requests
  // follow it.
  EXPECT_EQ(desktop.calls.front(), "drawTable");
  EXPECT_EQ(desktop.drawnAtStage.front(), Stage::Showdown);
  EXPECT_EQ(ts.potPaid, 1) << "the showdown ran";
  EXPECT_TRUE(ts.actions.deal);
  EXPECT_FALSE(ts.actions.checkOrCall);
  EXPECT_EQ(ts.random.state, before.state) << "no roll at the showdown";
  EXPECT_EQ(statusOf(ts, Pinhead).find("Check"), std::string::npos);
}

TEST_F(TakeTurn, AtStageFiveOnlyTheShowdownRunsAgain) {
  // Geek takes the turn both times, once as the stage seat and once not, to show that the stage
  // seat makes no difference after the river.
  for (int stageSeat : {positionCodeOf(Geek), positionCodeOf(Robot)}) {
    ts = turnTable();
    desktop.clearLog();
    ts.stage = Stage::Showdown;
    ts.stageSeat = stageSeat;
    // Marks the pot as already paid. This flag is what keeps a repeated showdown from adding the
    // pot to a winner's cash again.
    ts.potPaid = 1;
    ts.lastRaiser[Geek] = 1;
    ts.toCall = 6;
    const Random before = ts.random;
    const std::int32_t geekCash = ts.cash[Geek];
    takeTurn(ts, desktop, Geek);
    const std::string row = "stage seat " + std::to_string(stageSeat);
    EXPECT_EQ(ts.stage, Stage::Showdown) << row << ": the stage never passes the showdown";
    EXPECT_EQ(ts.random.state, before.state) << row;
    EXPECT_EQ(ts.lastRaiser[Geek], 1) << row << ": the turn ends at the showdown";
    EXPECT_EQ(ts.toCall, 6) << row;
    EXPECT_EQ(ts.cash[Geek], geekCash) << row << ": a paid pot is not paid again";
    EXPECT_TRUE(ts.actions.deal) << row;
    EXPECT_FALSE(ts.actions.fold) << row;
    EXPECT_EQ(desktop.drawnAtStage, std::vector<Stage>{Stage::Showdown})
        << row << ": the showdown's drawing";
  }
}

// Every raiser, with every other opponent able to call: the later ones answer at once, the
// earlier ones are blanked and wait for the user.
TEST_F(TakeTurn, ARaiseIsAnsweredByTheLaterSeatsAndBlanksTheEarlierOnes) {
  // The number of answers depends on where the raiser sits. Champ, seat 4, has 8 - 1 - 4 = 3 seats
  // after it, so the pot becomes 30 + 2 + 6 = 38 and 1 + 6 = 7 rolls are drawn. Robot is last and
  // gets no answers: the pot is 32, with one roll.
  for (int raiser = kFirstOpponent; raiser < kSeatCount; ++raiser) {
    ts = turnTable();
    desktop.clearLog();
    giveStraight(ts, raiser);
    // A stale flag on some other seat, which the new raise must take over. Robot is used when
    // Freak is the raiser, so that the flag never starts on the raiser itself.
    ts.lastRaiser[raiser == Freak ? Robot : Freak] = 1;
    ts.toCall = 0;
    // Set before the expected state is derived, since that state counts its draws from this one.
    ts.random = randomForRolls({kRaiseRoll});
    const int responders = kSeatCount - 1 - raiser;
    const Random expected = randomAfterDraws(ts.random, 1 + 2 * responders);
    takeTurn(ts, desktop, raiser);
    const std::string row(kSeatNames[raiser]);
    const TableTexts t = tableTexts(ts);
    EXPECT_EQ(t.status[raiser], "Raises") << row;
    EXPECT_TRUE(t.yellow[raiser]) << row;
    EXPECT_EQ(ts.toCall, 2) << row;
    EXPECT_EQ(ts.cash[raiser], 98) << row;
    EXPECT_EQ(t.cash[raiser], "98") << row;
    EXPECT_EQ(ts.pot, 30 + 2 + 2 * responders) << row;
    EXPECT_EQ(t.pot, std::to_string(30 + 2 + 2 * responders)) << row;
    EXPECT_EQ(ts.random.state, expected.state) << row << ": one roll, and two per response";
    for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
      EXPECT_EQ(ts.lastRaiser[seat], seat == raiser ? 1 : 0) << row << ", flag of " << seat;
      if (seat < raiser) {
        EXPECT_EQ(t.status[seat], "") << row << " blanks " << seat;
        EXPECT_EQ(ts.cash[seat], 100) << row << ": " << seat << " waits for the user";
      } else if (seat > raiser) {
        EXPECT_EQ(t.status[seat], "Calls") << row << ": " << seat << " answers";
        EXPECT_EQ(ts.cash[seat], 98) << row << ": " << seat << " answers";
      }
    }
    // The user now has a bet to answer: the button reads Call, and raising again is not offered.
    EXPECT_EQ(t.checkOrCall.caption, "Call") << row;
    EXPECT_FALSE(t.raise.enabled) << row;
  }
}

// From the turn on a raise costs 4 instead of 2. Champ and Pinhead each pay it, so the pot is 30 +
// 4 + 4 = 38. Blanking applies only to earlier seats that are still active: Freak loses its text,
// while Geek keeps Folds and Master keeps Calls.
TEST_F(TakeTurn, ARaiseAtTheTurnIsTheBigBetAndSkipsSeatsThatAreNotActive) {
  ts.stage = Stage::Turn;
  giveStraight(ts, Champ);
  ts.folded[Geek] = 1;
  setStatus(ts, Geek, Status::Folds);
  ts.cash[Master] = 0;  // not active: keeps its text
  ts.folded[Expert] = 1;
  ts.cash[Robot] = 0;
  ts.random = randomForRolls({kRaiseRoll});
  const Random expected = randomAfterDraws(ts.random, 1 + 2);  // Pinhead alone answers
  takeTurn(ts, desktop, Champ);
  EXPECT_EQ(ts.toCall, 4);
  EXPECT_EQ(ts.cash[Champ], 96);
  EXPECT_EQ(ts.random.state, expected.state);
  EXPECT_EQ(ts.cash[Pinhead], 96);
  EXPECT_EQ(ts.pot, 38);
  EXPECT_EQ(statusOf(ts, Freak), "");
  EXPECT_EQ(statusOf(ts, Geek), "Folds");
  EXPECT_EQ(statusOf(ts, Master), "Calls");
  // Expert's folded flag was set directly, without a new status, so the starting text shows that
  // the raise passed the seat by.
  EXPECT_EQ(statusOf(ts, Expert), "Calls");
  EXPECT_EQ(ts.cash[Robot], 0);
}

// A raise is not cut down to the raiser's cash: 3 - 4 leaves -1, and the pot receives the full 4.
// Robot is the last seat, so no answers add to the pot.
TEST_F(TakeTurn, ARaiserPaysInFullWhatItDoesNotHave) {
  ts.stage = Stage::River;
  giveStraight(ts, Robot);
  ts.cash[Robot] = 3;
  ts.random = randomForRolls({kRaiseRoll});
  takeTurn(ts, desktop, Robot);
  const TableTexts t = tableTexts(ts);
  EXPECT_EQ(t.status[Robot], "Raises");
  EXPECT_EQ(ts.cash[Robot], -1);
  EXPECT_EQ(t.cash[Robot], "-1");
  EXPECT_EQ(ts.pot, 34);
  EXPECT_EQ(t.pot, "34");
  EXPECT_EQ(ts.lastRaiser[Robot], 1);
}

// A raise that a later responder cannot pay: the responder folds in its own card area, and the
// earlier seats are left blank for the user's answer.
TEST(TakeTurnOrder, ARaiseFoldsALaterResponderAndBlanksTheEarlierSeats) {
  struct Case {
    int raiser, folder;
  };
  // Each folder sits after its raiser, and Freak sits before all four raisers, so one row shows
  // both the immediate answer and the blanked seat.
  const Case cases[] = {{Geek, Master}, {Champ, Robot}, {Pinhead, Expert}, {Expert, Robot}};
  for (const Case& c : cases) {
    TableState ts = turnTable();
    ClassicDesk desktop;
    giveStraight(ts, c.raiser);
    ts.cash[c.folder] = 1;  // cannot pay the raise: folds
    ts.random = randomForRolls({kRaiseRoll});
    takeTurn(ts, desktop, c.raiser);
    const std::string row(kSeatNames[c.raiser]);
    // Comparing the whole list also proves that no other responder folded.
    EXPECT_EQ(desktop.cleared, std::vector<CardArea>{cardAreaOf(c.folder)}) << row;
    EXPECT_EQ(statusOf(ts, Freak), "") << row;
    EXPECT_EQ(statusOf(ts, c.folder), "Folds") << row;
  }
}

}  // namespace
}  // namespace holdem
