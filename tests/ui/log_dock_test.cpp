// The log panel on match events: a hand's lines under its heading, the heading showing the cards
// played once a New game deals again, each winner with the pot taken, and only the previous hand
// kept above the current one.
#include "ui/history/log_dock.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include "support/match_events.h"

namespace holdem::ui {
namespace {

using testing::act;
using testing::cashOf;
using testing::handEnded;
using testing::handStarted;
using testing::pot;

QStringList linesOf(const LogDock& dock) {
  QStringList out;
  for (int i = 0; i < dock.lines()->count(); ++i) out << dock.lines()->item(i)->text();
  return out;
}

// A hand with a side pot; dealt again before anybody acts when again is given.
std::vector<MatchEvent> sidePotHand(const CardsDealtEvent* again = nullptr) {
  std::vector<MatchEvent> hand;
  hand.emplace_back(handStarted(RuleSet::Standard, cashOf({{You, 2}, {Geek, 9}, {Master, 9}}),
                                {You, Geek, Master}));
  if (again) hand.emplace_back(*again);
  hand.emplace_back(act(You, ActionKind::Call, 1, true));
  hand.emplace_back(act(Master, ActionKind::Check));
  hand.emplace_back(testing::street(Stage::Flop));
  hand.emplace_back(act(Geek, ActionKind::Raise, 2));
  hand.emplace_back(act(Master, ActionKind::Call, 2));
  hand.emplace_back(
      handEnded(hand, HandEnding::Showdown,
                {pot(6, {You, Geek, Master}, {{You, 6}}), pot(4, {Geek, Master}, {{Master, 4}})},
                {You, Geek, Master}));
  return hand;
}

TEST(LogDock, TellsEachHandWithThePotsTaken) {
  LogDock dock;
  CardsDealtEvent again;
  again.hole = testing::scriptedHole();
  again.hole[You] = testing::holeCards("7c 7h");
  again.board = testing::scriptedBoard();
  for (const MatchEvent& e : sidePotHand(&again)) dock.onMatchEvent(e);
  EXPECT_EQ(linesOf(dock),
            (QStringList{"New hand: you hold 7♣ 7♥", "Geek posts the small blind 1",
                         "Master posts the big blind 2", "You call 1 and are all-in",
                         "Master checks", "Flop: 2♥ 7♠ K♠", "Geek raises 2", "Master calls 2",
                         "You win 6 from the main pot with One pair Twos",
                         "Master wins 4 from the side pot with One pair Fives"}));
  EXPECT_TRUE(dock.lines()->item(0)->font().bold());

  // Two more hands: the first of these three goes, a blank line parts the other two.
  for (int round = 0; round < 2; ++round)
    for (const MatchEvent& e : sidePotHand()) dock.onMatchEvent(e);
  const QStringList lines = linesOf(dock);
  EXPECT_EQ(lines.count("New hand: you hold A♥ K♦"), 2);
  EXPECT_EQ(lines.count(""), 1);
  EXPECT_FALSE(lines.contains("New hand: you hold 7♣ 7♥"));
}

}  // namespace
}  // namespace holdem::ui
