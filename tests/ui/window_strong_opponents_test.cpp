// The Opponents choice in the window: Classic by default, kept in the preferences, seating the
// strong opponents at the next New game answered Yes under the standard rules, and kept for the
// next start of the window.
#include <QRadioButton>

#include "standard/standard_match.h"
#include "ui/options/radio_group.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

constexpr std::array<bool, kSeatCount> kNoStrongSeat{};
constexpr std::array<bool, kSeatCount> kEveryOpponentStrong{false, true, true, true,
                                                            true,  true, true, true};

class StrongOpponentsTest : public PreferencesWindowTest {
protected:
  void chooseOpponents(int item) { choose(window().options().opponentsList(), item); }

  void newGame(QMessageBox::StandardButton answer) {
    ModalWatcher watcher;
    watcher.answers = {answer};
    menu("newGameAction")->trigger();
    ASSERT_EQ(watcher.seen.size(), 1u);
  }

  // The seats the strong opponents play in the match in play (none under the classic rules).
  std::array<bool, kSeatCount> strongSeats() {
    const auto* standard = dynamic_cast<const StandardMatch*>(&window().match());
    return standard ? standard->table().strongSeat : kNoStrongSeat;
  }
};

TEST_F(StrongOpponentsTest, StrongIsKeptInThePreferencesAndSeatedAtNewGameAnsweredYes) {
  Preferences standardRules;
  standardRules.rules = RuleSetChoice::Standard;
  startWindow(standardRules);
  EXPECT_EQ(window().options().opponentsList()->itemIndex(), 0) << "Classic by default";
  EXPECT_EQ(strongSeats(), kNoStrongSeat);

  chooseOpponents(1);
  EXPECT_EQ(readPreferences(preferencesPath()).opponents, OpponentsChoice::Strong);
  EXPECT_EQ(strongSeats(), kNoStrongSeat) << "the match in play goes on";
  const Deck before = ts().deck;
  newGame(QMessageBox::No);
  EXPECT_EQ(strongSeats(), kNoStrongSeat) << "No keeps the match and its opponents";
  EXPECT_EQ(ts().deck, before);
  newGame(QMessageBox::Yes);
  EXPECT_EQ(strongSeats(), kEveryOpponentStrong);

  // The next start seats the opponents kept; Classic again takes effect at New game.
  startWindow();
  EXPECT_EQ(window().options().opponentsList()->itemIndex(), 1);
  EXPECT_EQ(strongSeats(), kEveryOpponentStrong);
  chooseOpponents(0);
  newGame(QMessageBox::Yes);
  EXPECT_EQ(strongSeats(), kNoStrongSeat);
}

// Chosen under the classic rules, the strong opponents sit down with the switch to Standard.
TEST_F(StrongOpponentsTest, TheSwitchToStandardSeatsTheStrongOpponents) {
  startWindow();
  ASSERT_EQ(ts().rules, RuleSet::Classic);
  chooseOpponents(1);
  menu("optionsAction")->trigger();
  QRadioButton* standard = window().options().rulesList()->item(1);
  QTest::mouseClick(standard, Qt::LeftButton, {}, QPoint(8, standard->height() / 2));
  menu("optionsAction")->trigger();
  newGame(QMessageBox::Yes);
  EXPECT_EQ(window().match().rules(), RuleSet::Standard);
  EXPECT_EQ(strongSeats(), kEveryOpponentStrong);
}

}  // namespace
}  // namespace holdem::ui::testing
