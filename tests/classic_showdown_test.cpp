/*
 * Plays the end of a hand on a hand-built table and checks who is paid, which texts the table then
 * shows and what the desktop is told. The fixture lays out a finished board with weak cards at the
 * eight seats; a test changes cards, cash, folds or blinds and then calls showdown() or
 * userWinsUncontested(). Money and flags are read from the TableState, while labels, captions and
 * yellow seats come from tableTexts(). The desktop's log shows what was drawn and said, and how
 * often. State and log last for a whole test, so table-driven tests call SetUp() again before a
 * row.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "classic/showdown.h"
#include "present/table_texts.h"
#include "tests/support/classic_desk.h"
#include "tests/support/table_setup.h"

namespace holdem {
namespace {

using testing::ClassicDesk;
using testing::setBoard;
using testing::setHole;

constexpr int kStartCash = 1000;
// An odd pot on purpose: split two ways it leaves one chip over, 12 and 13, so a lost or doubled
// chip shows.
constexpr int kPot = 25;

// Every seat holds two low cards that make at best King high on the board; a test hands the
// seats that are to win better cards.
constexpr std::string_view kBoard = "Kc 9d 7h 4s 2c";
// On kBoard these make no pair, straight or flush: 3c 5d plays King, 9, 7, 5, 4 and is labelled
// just "King". A Jack and a Ten therefore beat them at the second card, and any pair does too.
constexpr std::string_view kLowHoles[kSeatCount] = {"3c 5d", "3d 6h", "3h 8s", "3s 5c",
                                                    "5h 6s", "5s 8c", "6c 8d", "6d 8h"};
// Up to four seats can share the best hand, King, Jack, Ten, Nine, Seven.
constexpr std::string_view kEqualBest[] = {"Th Jd", "Ts Jc", "Td Jh", "Tc Js"};

class Showdown : public ::testing::Test {
protected:
  // Also called again by the table-driven tests, once per row.
  void SetUp() override {
    // The reset has to come first, as it would wipe whatever was set before it.
    ts = TableState{};
    desktop.clearLog();
    ts.stage = Stage::Showdown;
    ts.blindSeat = 1;
    ts.stageSeat = 1;
    ts.pot = kPot;
    // The match target is the sum of these two, 1200 + 600 = 1800. At kStartCash plus the pot,
    // 1025, a winner stays well below it, so a test sees no match end unless it raises the cash.
    ts.initialCash = 1200;
    ts.untilMargin = 600;
    // The reverse of what a finished hand should show: Deal starts disabled and the other actions
    // enabled, so the tests can see showdown() switch them.
    ts.actions = {false, true, true, true, CheckOrCall::Check};
    ts.phase = HandPhase::HandRuns;
    setBoard(ts, kBoard);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      ts.cash[seat] = kStartCash;
      setHole(ts, seat, kLowHoles[seat]);
    }
  }
  // Hands out kEqualBest by position in the list, not by seat, so the listed seats tie exactly.
  // The list may hold four seats at most; seats not listed keep their low cards and lose.
  void winners(const std::vector<int>& seats) {
    for (std::size_t i = 0; i < seats.size(); ++i) setHole(ts, seats[i], kEqualBest[i]);
  }
  // Meaningful just for a seat that began with kStartCash; tests that set another cash compare
  // ts.cash directly.
  int gain(int seat) const { return ts.cash[seat] - kStartCash; }
  // Collects in ascending seat order, so the lists it is compared with must be ascending too.
  std::vector<int> yellowSeats() const {
    std::vector<int> out;
    const TableTexts t = tableTexts(ts);
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (t.yellow[seat]) out.push_back(seat);
    return out;
  }
  // Builds the texts afresh from ts on each call, so it shows the state of this moment and not
  // that of an earlier tableTexts().
  std::string status(int seat) const { return tableTexts(ts).status[seat]; }
  std::string result() const { return tableTexts(ts).result; }

  TableState ts;
  ClassicDesk desktop;
};

TEST_F(Showdown, OneWinnerTakesThePotAndTheHandIsOver) {
  setHole(ts, Freak, "Ah Ad");
  ts.status[Robot].highlighted = true;  // left from a raise
  showdown(ts, desktop);

  const TableTexts t = tableTexts(ts);
  EXPECT_EQ(t.result, "Freak wins");
  // Robot was highlighted before the call, so a list with Freak alone also proves that the
  // showdown clears old highlights.
  EXPECT_EQ(yellowSeats(), std::vector<int>{Freak});
  EXPECT_EQ(t.status[Freak], "One pair Aces");
  EXPECT_EQ(t.status[You], "King");
  EXPECT_EQ(gain(Freak), kPot);
  EXPECT_EQ(t.cash[Freak], "1025");
  EXPECT_EQ(t.cash[You], "1000");
  EXPECT_EQ(t.pot, "25") << "the pot keeps its value until the next deal";
  EXPECT_EQ(ts.pot, kPot);
  EXPECT_EQ(ts.potPaid, 1);
  EXPECT_TRUE(t.deal.enabled);
  EXPECT_FALSE(t.checkOrCall.enabled);
  EXPECT_FALSE(t.raise.enabled);
  EXPECT_FALSE(t.fold.enabled);
  EXPECT_EQ(t.checkOrCall.caption, "Check");
  EXPECT_EQ(desktop.calls, std::vector<std::string>{"drawTable"});
  // The stage is recorded at the moment of drawing: the table is drawn while it still stands at
  // the showdown.
  EXPECT_EQ(desktop.drawnAtStage, std::vector<Stage>{Stage::Showdown});
}

struct LineCase {
  std::vector<int> winners;
  std::string_view line;
};

TEST_F(Showdown, ResultLines) {
  const LineCase cases[] = {
      {{Freak}, "Freak wins"},
      {{Pinhead}, "Pinhead wins"},
      {{Robot}, "Robot wins"},
      {{You}, "You win"},
      {{You, Geek}, "You , Geek win"},
      {{Freak, Robot}, "Freak , Robot win"},
      {{Geek, Master}, "Geek , Master win"},
      {{Master, Champ, Expert}, "Master , Champ , Expert win"},
  };
  for (const auto& c : cases) {
    // Without a fresh table the winners of the row before would keep their good cards and the pot
    // would already count as paid.
    SetUp();
    winners(c.winners);
    showdown(ts, desktop);
    EXPECT_EQ(result(), c.line);
    EXPECT_EQ(yellowSeats(), c.winners) << c.line;
  }
}

TEST_F(Showdown, EverySeatSharesWhenTheBoardPlays) {
  // The board itself is the best hand, Ace to Ten, and no low card improves it, so the eight seats
  // tie whatever they hold.
  setBoard(ts, "Ac Kd Qh Js Tc");
  showdown(ts, desktop);
  EXPECT_EQ(result(), "You , Freak , Geek , Master , Champ , Pinhead , Expert , Robot win");
  EXPECT_EQ(yellowSeats().size(), 8u);
  EXPECT_EQ(status(Pinhead), "Straight Ace High");
}

struct SplitCase {
  std::string_view name;
  int pot;
  int blindSeat;  // position code of the big blind; the small blind is the code above it
  std::vector<int> winners;
  std::vector<int> gains;  // per winner, in the order given
};

// Chips that do not divide go one each to winners in seat order, starting at the small blind. With
// 26 for You, Geek and Pinhead each gets 8 and 2 are left; from Master, the small blind, the order
// reaches Pinhead first and then You, passing over Geek, which gives 9, 8, 9.
TEST_F(Showdown, SplitPotsLoseNothing) {
  const SplitCase cases[] = {
      {"Robot is big blind, Expert small", 25, 1, {Freak, Robot}, {12, 13}},
      {"Freak big, You small", 25, 7, {Freak, Robot}, {13, 12}},
      {"You big, Robot small", 25, 8, {Freak, Robot}, {12, 13}},
      {"Champ big, Master small", 26, 4, {You, Geek, Pinhead}, {9, 8, 9}},
      {"even split", 24, 4, {You, Geek, Pinhead}, {8, 8, 8}},
      {"one winner", 7, 4, {Geek}, {7}},
  };
  for (const auto& c : cases) {
    SetUp();
    ts.pot = c.pot;
    ts.blindSeat = c.blindSeat;
    winners(c.winners);
    showdown(ts, desktop);
    for (std::size_t i = 0; i < c.winners.size(); ++i)
      EXPECT_EQ(gain(c.winners[i]), c.gains[i]) << c.name << ", winner " << i;
    // Summed over the whole table, not just the winners, so a chip that vanished or went to a
    // loser is noticed as well.
    int paid = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) paid += gain(seat);
    EXPECT_EQ(paid, c.pot) << c.name;
  }
}

TEST_F(Showdown, PayoutSaturates) {
  setHole(ts, Geek, "Ah Ad");
  // Three below the largest value, while the pot is 25: plain addition would overflow by 22, so
  // the cash has to stop at the maximum.
  ts.cash[Geek] = std::numeric_limits<std::int32_t>::max() - 3;
  ts.initialCash = std::numeric_limits<std::int32_t>::max();
  // Target and margin together exceed 32 bits. A sum that wrapped round to a small number would
  // end the match here, which the empty message list rules out.
  ts.untilMargin = std::numeric_limits<std::int32_t>::max();  // a target no cash can reach
  showdown(ts, desktop);
  EXPECT_EQ(ts.cash[Geek], std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Showdown, SeatsOutOfTheHandKeepTheirLabelsAndCannotWin) {
  setHole(ts, Champ, "Ah Ad");  // the best cards, but Champ has folded
  ts.folded[Champ] = 1;
  ts.status[Champ].status = Status::Folds;
  setHole(ts, Expert, "As Ac");  // the next best, but Expert has no cash left
  // No cash keeps Expert out because other seats are still active; when no seat is active, a seat
  // without cash can take part, as a later test shows.
  ts.cash[Expert] = 0;
  ts.status[Expert].status = Status::Calls;
  setHole(ts, Geek, "Qh Qd");
  showdown(ts, desktop);

  EXPECT_EQ(result(), "Geek wins");
  EXPECT_EQ(status(Champ), "Folds");
  EXPECT_EQ(status(Expert), "Calls");
  EXPECT_EQ(yellowSeats(), std::vector<int>{Geek});
  EXPECT_EQ(gain(Geek), kPot);
  EXPECT_EQ(gain(Champ), 0);
  EXPECT_EQ(ts.cash[Expert], 0);
}

TEST_F(Showdown, UserFoldedWithTwoOpponentsLeft) {
  ts.folded[You] = 1;
  for (int seat : {Freak, Geek, Champ, Pinhead, Expert}) ts.folded[seat] = 1;
  // Counts folded opponents and leaves the user out: six seats have folded here, but the count is
  // 5.
  ts.outCount = 5;
  setHole(ts, Robot, "Ah Ad");
  showdown(ts, desktop);
  // Two hands remain, Master and Robot, so they are compared and labelled although the user is
  // out.
  EXPECT_EQ(ts.uncontested, 0);
  EXPECT_EQ(status(Master), "King");
  EXPECT_EQ(status(Robot), "One pair Aces");
  EXPECT_EQ(result(), "Robot wins");
  EXPECT_EQ(gain(Robot), kPot);
}

TEST_F(Showdown, UserFoldedToOneOpponentShowsNoHand) {
  ts.folded[You] = 1;
  for (int seat : {Freak, Geek, Master, Pinhead, Expert, Robot}) ts.folded[seat] = 1;
  ts.outCount = 6;
  // Gives the seats a label beforehand, so that the empty labels below prove the showdown wiped
  // them.
  for (auto& s : ts.status) s.status = Status::Folds;
  showdown(ts, desktop);
  EXPECT_EQ(ts.uncontested, 1);
  for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(status(seat), "") << seat;
  EXPECT_EQ(yellowSeats(), std::vector<int>{Champ});
  EXPECT_EQ(result(), "Champ wins");
  EXPECT_EQ(gain(Champ), kPot);
}

TEST_F(Showdown, ASecondRunInTheSameActionPaysNothing) {
  winners({Freak, Robot});
  showdown(ts, desktop);
  const auto firstCash = ts.cash;
  const TableTexts first = tableTexts(ts);
  showdown(ts, desktop);
  const TableTexts second = tableTexts(ts);
  // The second run must find the pot already paid, yet it repeats the same texts and draws the
  // table again.
  EXPECT_EQ(ts.cash, firstCash);
  EXPECT_EQ(second.result, "Freak , Robot win");
  for (int seat = 0; seat < kSeatCount; ++seat) {
    EXPECT_EQ(second.status[seat], first.status[seat]) << seat;
    EXPECT_EQ(second.yellow[seat], first.yellow[seat]) << seat;
  }
  EXPECT_EQ(desktop.drawCount(), 2);
}

TEST_F(Showdown, UncontestedPotThenAShowdownPaysOnce) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) ts.folded[seat] = 1;
  ts.outCount = 7;
  ts.status[Geek] = {Status::Folds, 0, true};
  userWinsUncontested(ts, desktop);
  const TableTexts t = tableTexts(ts);
  // The uncontested line has its own spelling and trailing blanks. It is compared with the literal
  // and with the constant, so a change of the constant is noticed.
  EXPECT_EQ(t.result, "you win    ");
  EXPECT_EQ(t.result, kUncontestedResult);
  EXPECT_EQ(gain(You), kPot);
  EXPECT_EQ(t.cash[You], "1025");
  EXPECT_TRUE(t.deal.enabled);
  EXPECT_FALSE(t.checkOrCall.enabled || t.raise.enabled || t.fold.enabled);
  // The uncontested payout does not set potPaid, yet the showdown below must not pay again, so
  // potPaid alone cannot tell whether the pot is gone.
  EXPECT_EQ(ts.potPaid, 0);
  EXPECT_EQ(t.status[Geek], "Folds");
  // Unlike the showdown, this path leaves an old highlight and label as they were.
  EXPECT_TRUE(t.yellow[Geek]);
  EXPECT_EQ(t.checkOrCall.caption, "Check");

  showdown(ts, desktop);
  EXPECT_EQ(gain(You), kPot) << "the pot is paid once";
  EXPECT_EQ(result(), "You win");
}

TEST_F(Showdown, MatchEndAtTheTarget) {
  struct Case {
    std::string_view name;
    int freakCash, userCash;
    std::vector<ClassicDesk::Message> messages;
  };
  // Freak wins the pot of 25: 1775 + 25 is exactly 1800 and ends the match, 1774 + 25 is 1799 and
  // does not. In the last row the user loses the hand but already holds 1900, and is announced
  // first.
  const Case cases[] = {
      {"Freak reaches 1800", 1775, kStartCash, {{"Freak wins", "Game over"}}},
      {"Freak reaches 1799", 1774, kStartCash, {}},
      {"a seat that did not win is tested too",
       1775,
       1900,
       {{"You win!", "Game over"}, {"Freak wins", "Game over"}}},
  };
  for (const auto& c : cases) {
    SetUp();
    setHole(ts, Freak, "Ah Ad");
    ts.cash[Freak] = c.freakCash;
    ts.cash[You] = c.userCash;
    showdown(ts, desktop);
    EXPECT_EQ(desktop.messages, c.messages) << c.name;
    // Deal is enabled again just when the match goes on.
    EXPECT_EQ(tableTexts(ts).deal.enabled, c.messages.empty()) << c.name;
  }
}

TEST_F(Showdown, ASecondRunInTheSameActionTellsTheMatchEndOnce) {
  setHole(ts, Freak, "Ah Ad");
  ts.cash[Freak] = 1775;
  showdown(ts, desktop);
  showdown(ts, desktop);
  const std::vector<ClassicDesk::Message> once{{"Freak wins", "Game over"}};
  EXPECT_EQ(desktop.messages, once);
  EXPECT_FALSE(ts.actions.deal) << "Deal stays disabled after the second run";
}

TEST_F(Showdown, UserAndFreakBothReachTheTargetAfterASplit) {
  winners({You, Freak});
  // Each gets 100, which brings You to exactly 1800 and Freak to 1850, so both pass the target in
  // one payout.
  ts.pot = 200;
  ts.cash[You] = 1700;
  ts.cash[Freak] = 1750;
  showdown(ts, desktop);
  const std::vector<ClassicDesk::Message> expected{{"You win!", "Game over"},
                                                   {"Freak wins", "Game over"}};
  EXPECT_EQ(desktop.messages, expected);
  // The player sees the final table before the messages appear.
  EXPECT_EQ(desktop.calls.front(), "drawTable");
  EXPECT_FALSE(ts.actions.deal);
}

TEST_F(Showdown, NobodyActiveTheSeatsStillInTheHandTakePart) {
  // Everybody has folded or spent the last money; Geek and Master were dealt in and did not fold.
  for (int seat = 0; seat < kSeatCount; ++seat) ts.folded[seat] = 1;
  // Three seats have not folded but have no cash, so no seat is active. Geek and Master then
  // compete, while Pinhead, sitting out, is left aside despite holding the best cards.
  ts.folded[Geek] = ts.folded[Master] = ts.folded[Pinhead] = 0;
  ts.cash[Geek] = 0;
  ts.cash[Master] = -4;
  ts.cash[Pinhead] = 0;
  ts.sitsOut[Pinhead] = 1;  // counted out at the deal
  setHole(ts, Pinhead, "Ah Ad");
  setHole(ts, Master, "Qh Qd");
  showdown(ts, desktop);
  EXPECT_EQ(result(), "Master wins");
  EXPECT_EQ(status(Geek), "King");
  EXPECT_EQ(status(Master), "One pair Queens");
  EXPECT_EQ(status(Pinhead), "");
  // A negative cash is not lifted to zero before the payout: -4 + 25 gives 21.
  EXPECT_EQ(ts.cash[Master], -4 + kPot);
  EXPECT_EQ(tableTexts(ts).cash[Master], "21");
  EXPECT_EQ(gain(Champ), 0) << "Champ, not taking part, wins nothing";
}

TEST_F(Showdown, NobodyInTheHandNobodyIsNamedOrPaid) {
  for (int seat = 0; seat < kSeatCount; ++seat) ts.folded[seat] = 1;
  // Robot has not folded but sits out, so even the fallback to seats still in the hand finds
  // nobody.
  ts.folded[Robot] = 0;
  ts.cash[Robot] = 0;
  ts.sitsOut[Robot] = 1;
  showdown(ts, desktop);
  EXPECT_EQ(result(), "");
  EXPECT_TRUE(yellowSeats().empty());
  for (int seat = 0; seat < kSeatCount; ++seat) {
    EXPECT_EQ(status(seat), "") << seat;
    EXPECT_EQ(ts.cash[seat], seat == Robot ? 0 : kStartCash) << seat;
  }
  // Even without a winner the hand is over and the next one can be dealt.
  EXPECT_TRUE(ts.actions.deal);
  EXPECT_FALSE(ts.actions.checkOrCall);
}

}  // namespace
}  // namespace holdem
