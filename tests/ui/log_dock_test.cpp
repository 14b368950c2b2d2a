// The log panel on match events: a hand's lines under its heading, the heading showing the cards
// played once a New game deals again, each winner with the pot taken, and only the previous hand
// kept above the current one, whether the dock was shown, hidden or not yet made.
#include "ui/history/log_dock.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include "tests/support/match_events.h"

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
  // The log follows the match from the start; the dock, made later, shows what it kept.
  history::HandLog log;
  CardsDealtEvent again;
  again.hole = testing::scriptedHole();
  again.hole[You] = testing::holeCards("7c 7h");
  again.board = testing::scriptedBoard();
  for (const MatchEvent& e : sidePotHand(&again)) log.onMatchEvent(e);
  LogDock dock(log);
  EXPECT_EQ(linesOf(dock),
            (QStringList{"New hand: you hold 7♣ 7♥", "Geek posts the small blind 1",
                         "Master posts the big blind 2", "You call 1 and are all-in",
                         "Master checks", "Flop: 2♥ 7♠ K♠", "Geek bets 2", "Master calls 2",
                         "You win 6 from the main pot with One pair Twos",
                         "Master wins 4 from the side pot with One pair Fives"}));
  EXPECT_TRUE(dock.lines()->item(0)->font().bold());

  // Two more hands, one while the dock is shown and one while it is hidden: the first of these
  // three goes, a blank line parts the other two.
  dock.show();
  for (const MatchEvent& e : sidePotHand()) log.onMatchEvent(e);
  EXPECT_EQ(linesOf(dock).count("New hand: you hold A♥ K♦"), 1) << "followed while shown";
  dock.hide();
  for (const MatchEvent& e : sidePotHand()) log.onMatchEvent(e);
  dock.show();
  const QStringList lines = linesOf(dock);
  EXPECT_EQ(lines.count("New hand: you hold A♥ K♦"), 2);
  EXPECT_EQ(lines.count(""), 1);
  EXPECT_FALSE(lines.contains("New hand: you hold 7♣ 7♥"));
}

}  // namespace
}  // namespace holdem::ui
