// The Rules choice in the window: kept in the preferences and taking effect at the next New game
// answered Yes; the standard table's amount to call, bets, dealer button and turn; and the classic
// table back as it was after a switch to Classic.
#include <QRadioButton>
#include <algorithm>
#include <set>
#include <tuple>
#include <variant>
#include <vector>

#include "ui/options/radio_group.h"
#include "ui/table/table_view.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

// What the standard table shows beside the seats: each seat's bet ("" for none), and which seats
// show the dealer button and the turn.
struct Overlay {
  std::array<std::string, kSeatCount> bets;
  std::set<int> dealer, toAct;
  friend bool operator==(const Overlay&, const Overlay&) = default;
};

std::ostream& operator<<(std::ostream& out, const Overlay& o) {
  out << "bets";
  for (const auto& bet : o.bets) out << " [" << bet << "]";
  out << " dealer";
  for (int seat : o.dealer) out << ' ' << seat;
  out << " to act";
  for (int seat : o.toAct) out << ' ' << seat;
  return out;
}

class StandardRulesTest : public PreferencesWindowTest {
protected:
  // Starts the window with the rules written in the preferences first when given.
  void startWindow(std::optional<RuleSetChoice> rules = std::nullopt) {
    std::optional<Preferences> chosen;
    if (rules) {
      chosen.emplace();
      chosen->rules = *rules;
    }
    PreferencesWindowTest::startWindow(chosen);
  }

  // Chooses an item of the Rules list with the mouse, in the options panel.
  void chooseRules(int item) { choose(window().options().rulesList(), item); }

  // New game, answering the question with answer; returns the boxes seen.
  std::vector<ModalWatcher::Seen> newGame(QMessageBox::StandardButton answer) {
    ModalWatcher watcher;
    watcher.answers = {answer};
    menu("newGameAction")->trigger();
    return watcher.seen;
  }

  // What the table picture draws beside the seats.
  Overlay overlay() {
    const TableExtras& extras = window().table().picture().extras();
    Overlay o;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (!extras.bet[seat].empty()) o.bets[seat] = "bet " + extras.bet[seat];
      if (extras.dealer[seat]) o.dealer.insert(seat);
      if (extras.toAct[seat]) o.toAct.insert(seat);
    }
    return o;
  }

  std::string caption(const char* name) { return button(name)->text().toStdString(); }
};

constexpr int kPinhead = 5;
constexpr int kExpert = 6;

TEST_F(StandardRulesTest, StandardIsKeptInThePreferencesAndTakesEffectAtNewGameAnsweredYes) {
  startWindow();
  ASSERT_EQ(ts().rules, RuleSet::Classic);
  EXPECT_EQ(window().options().rulesList()->itemIndex(), 0);

  chooseRules(1);
  EXPECT_EQ(readPreferences(preferencesPath()).rules, RuleSetChoice::Standard);
  EXPECT_EQ(window().preferences().rules, RuleSetChoice::Standard);
  EXPECT_EQ(ts().rules, RuleSet::Classic) << "the match in play goes on";
  EXPECT_EQ(overlay(), Overlay{});

  const TableState classic = ts();
  const auto askedNo = newGame(QMessageBox::No);
  ASSERT_EQ(askedNo.size(), 1u);
  EXPECT_EQ(askedNo[0].text, "Are you sure?");
  EXPECT_EQ(ts().rules, RuleSet::Classic) << "No keeps the classic match";
  EXPECT_EQ(ts().deck, classic.deck);
  EXPECT_EQ(ts().cash, classic.cash);
  EXPECT_EQ(overlay(), Overlay{});
  expectWidgetsShowState("after No");
  EXPECT_EQ(window().options().rulesList()->itemIndex(), 1) << "the choice stays made";

  const auto askedYes = newGame(QMessageBox::Yes);
  ASSERT_EQ(askedYes.size(), 1u);
  EXPECT_EQ(askedYes[0].text, "Are you sure?");
  EXPECT_EQ(ts().rules, RuleSet::Standard);
  EXPECT_EQ(caption("checkCallButton"), "Call 2");
  EXPECT_EQ(overlay(), (Overlay{{"", "", "", "", "", "", "bet 1", "bet 2"}, {kPinhead}, {You}}));
  EXPECT_EQ(window().table().accessibleDescription().toStdString(),
            "Your turn. Dealer button: Pinhead. Expert's bet 1. Robot's bet 2")
      << "what a screen reader reads of the marks";

  // The next start of the window plays under the rules kept.
  startWindow();
  EXPECT_EQ(ts().rules, RuleSet::Standard);
  EXPECT_EQ(window().options().rulesList()->itemIndex(), 1);
  EXPECT_EQ(overlay(), (Overlay{{"", "", "", "", "", "", "bet 1", "bet 2"}, {kPinhead}, {You}}));
}

// The window's first hands on its fixed clock are the driver's under --seed 20261222; the
// opponents' choices are pinned from that run, the rest worked out by hand. The first hand's
// button is Pinhead, so Expert and Robot post 1 and 2.
struct Shown {
  const char* click;  // "" for the window as it starts
  const char* call;   // the Check/Call button's caption
  const char* raise;
  const char* callTip;  // the tooltips, with what the click puts in
  const char* raiseTip;
  Overlay overlay;
  std::array<const char*, kSeatCount> status;
};

const Shown kStandardHands[] = {
    {"",
     "Call 2",
     "Raise",
     "Call 2 (C or Space)",
     "Raise to 4 (R)",
     {{"", "", "", "", "", "", "bet 1", "bet 2"}, {kPinhead}, {You}},
     {"", "", "", "", "", "", "small blind", "big blind"}},
    // The user folds at once; the hand is played out without the user and Robot wins it.
    {"foldButton",
     "Call",
     "Bet",
     "Check, or call the bet (C or Space)",
     "Bet or raise (R)",
     {{}, {kPinhead}, {}},
     {"you fold", "Folds", "Folds", "King", "Ace", "King", "Queen", "One pair Nines"}},
    // The button moves to Expert: Robot posts 1 and the user 2, and the callers make it 2 each.
    // Nobody raised: the big blind's option, to check or raise.
    {"dealButton",
     "Check",
     "Raise",
     "Check (C or Space)",
     "Raise to 4 (R)",
     {{"bet 2", "bet 2", "bet 2", "", "bet 2", "", "", "bet 2"}, {kExpert}, {You}},
     {"big blind", "Calls", "Calls", "Folds", "Calls", "Folds", "Folds", "Calls"}},
    // The user raises to 4, Geek re-raises to 6: 2 more to call, one raise left under the cap.
    {"raiseButton",
     "Call 2",
     "Raise",
     "Call 2 (C or Space)",
     "Raise to 8 (R)",
     {{"bet 4", "bet 2", "bet 6", "", "bet 6", "", "", "bet 6"}, {kExpert}, {You}},
     {"Raises", "Folds", "Raises", "Folds", "Calls", "Folds", "Folds", "Calls"}},
};

TEST_F(StandardRulesTest, TheStandardTableShowsTheCallTheBetsTheDealerButtonAndTheTurn) {
  startWindow(RuleSetChoice::Standard);
  for (const Shown& row : kStandardHands) {
    SCOPED_TRACE(*row.click ? row.click : "the start");
    if (*row.click) click(row.click);
    EXPECT_EQ(caption("checkCallButton"), row.call);
    EXPECT_EQ(button("checkCallButton")->accessibleName().toStdString(), row.call);
    EXPECT_EQ(caption("raiseButton"), row.raise);
    EXPECT_EQ(button("checkCallButton")->toolTip().toStdString(), row.callTip);
    EXPECT_EQ(button("raiseButton")->toolTip().toStdString(), row.raiseTip);
    EXPECT_EQ(overlay(), row.overlay);
    for (int seat = 0; seat < kSeatCount; ++seat)
      EXPECT_EQ(text(std::string(kSeatLayout[seat].statusLabel).c_str()), row.status[seat])
          << kSeatNames[seat];
  }
}

TEST_F(StandardRulesTest, TheTooltipsGiveTheBetOnAnOpenRoundAndTheUsersLastChips) {
  // The user starts the first hand with 3: the call of 2 leaves 1, a raise would take all 3.
  std::ofstream(dir_.filePath("holdem.ini").toStdString()) << "[Cash]\nplayer=3\n";
  startWindow(RuleSetChoice::Standard);
  EXPECT_EQ(button("checkCallButton")->toolTip().toStdString(), "Call 2 (C or Space)");
  EXPECT_EQ(button("raiseButton")->toolTip().toStdString(), "All-in 3 (R)");

  // With 1, the call takes it all and nothing is left to raise with.
  std::ofstream(dir_.filePath("holdem.ini").toStdString()) << "[Cash]\nplayer=1\n";
  startWindow(RuleSetChoice::Standard);
  EXPECT_EQ(button("checkCallButton")->toolTip().toStdString(), "All-in 1 (C or Space)");
  EXPECT_FALSE(button("raiseButton")->isEnabled());
  EXPECT_EQ(button("raiseButton")->toolTip().toStdString(), "Bet or raise (R)");

  // With the full cash, the call of the big blind: on the flop nobody has bet yet.
  std::ofstream(dir_.filePath("holdem.ini").toStdString()) << "[Cash]\nplayer=1200\n";
  startWindow(RuleSetChoice::Standard);
  click("checkCallButton");
  ASSERT_EQ(caption("raiseButton"), "Bet");
  EXPECT_EQ(button("raiseButton")->toolTip().toStdString(), "Bet 2 (R)");
}

// The table's visible widgets by kind and name.
std::multiset<std::pair<std::string, std::string>> visibleWidgets(const TableView& table) {
  std::multiset<std::pair<std::string, std::string>> shown;
  for (const QWidget* widget : table.findChildren<QWidget*>())
    if (widget->isVisibleTo(&table))
      shown.insert({widget->metaObject()->className(), widget->objectName().toStdString()});
  return shown;
}

TEST_F(StandardRulesTest, SwitchingBackToClassicRestoresTheClassicTable) {
  // A classic window as it starts, to compare with.
  startWindow(RuleSetChoice::Classic);
  const auto classicWidgets = visibleWidgets(window().table());
  const QPushButton* classicRaise = button("raiseButton");
  const std::tuple classicRaiseShown{classicRaise->text().toStdString(),
                                     classicRaise->accessibleName().toStdString()};

  startWindow(RuleSetChoice::Standard);
  click("checkCallButton");  // the call of the big blind: on the flop nobody has bet yet
  ASSERT_EQ(caption("raiseButton"), "Bet");
  ASSERT_NE(overlay(), Overlay{}) << "the standard marks show";

  chooseRules(0);
  EXPECT_EQ(ts().rules, RuleSet::Standard) << "until New game";
  newGame(QMessageBox::Yes);
  EXPECT_EQ(ts().rules, RuleSet::Classic);
  EXPECT_EQ(readPreferences(preferencesPath()).rules, RuleSetChoice::Classic);
  EXPECT_EQ(overlay(), Overlay{});
  EXPECT_EQ(window().table().accessibleDescription(), "");
  EXPECT_EQ(visibleWidgets(window().table()), classicWidgets);
  const QPushButton* raise = button("raiseButton");
  // Raise's caption and the name a screen reader reads are the classic ones, not "Bet".
  EXPECT_EQ((std::tuple{raise->text().toStdString(), raise->accessibleName().toStdString()}),
            classicRaiseShown);
  expectWidgetsShowState("after the switch");
  EXPECT_EQ(button("checkCallButton")->accessibleName(), button("checkCallButton")->text());
  // The classic tooltips say what the click pays.
  EXPECT_TRUE(
      button("checkCallButton")
          ->toolTip()
          .startsWith(tableTexts(ts()).checkOrCall.caption == "Check" ? "Check (" : "Call "))
      << button("checkCallButton")->toolTip().toStdString();
  EXPECT_TRUE(raise->toolTip().startsWith("Raise ")) << raise->toolTip().toStdString();
}

// Whoever listens to the window's match events hears both rule sets' hands, through a switch.
struct EndingsHeard : MatchListener {
  void onMatchEvent(const MatchEvent& event) override {
    if (const auto* started = std::get_if<HandStartedEvent>(&event))
      rules.push_back(started->rules);
    if (const auto* ended = std::get_if<HandEndedEvent>(&event)) endings.push_back(ended->ending);
  }
  std::vector<RuleSet> rules;
  std::vector<HandEnding> endings;
};

TEST_F(StandardRulesTest, AMatchListenerHearsTheHandsOfEitherRuleSet) {
  startWindow(RuleSetChoice::Classic);
  EndingsHeard heard;
  window().addMatchListener(heard);
  click("foldButton");
  chooseRules(1);
  newGame(QMessageBox::Yes);
  ASSERT_EQ(heard.rules, std::vector<RuleSet>{RuleSet::Standard});
  newGame(QMessageBox::Yes);
  EXPECT_EQ(heard.rules, (std::vector<RuleSet>{RuleSet::Standard, RuleSet::Standard}));
  ASSERT_EQ(heard.endings.size(), 2u);
  EXPECT_NE(heard.endings[0], HandEnding::Abandoned) << "the classic hand ended at the fold";
  EXPECT_EQ(heard.endings[1], HandEnding::Abandoned) << "the standard hand was left running";
}

}  // namespace
}  // namespace holdem::ui::testing
