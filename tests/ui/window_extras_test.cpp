// What the window adds around the table: the info line at the end of a match, the tooltips that
// say what Call and Raise pay, the standard shortcuts, the menus after the three commands, and
// the match kept between runs.
#include <QCheckBox>
#include <QDockWidget>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSettings>
#include <QToolButton>

#include "history/card_text.h"
#include "tests/ui/support/eventually.h"
#include "ui/options/radio_group.h"
#include "ui/options/up_down.h"
#include "ui/table/info_line.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

TEST_F(WindowTest, CallAndRaiseTooltipsSayWhatTheClickPays) {
  // The first hand: the user answers the big blind of 2 with the small bet of 2.
  EXPECT_EQ(button("checkCallButton")->text(), "Call");
  EXPECT_EQ(button("checkCallButton")->toolTip(), "Call 2 (C or Space)");
  EXPECT_EQ(button("raiseButton")->text(), "Raise");
  EXPECT_EQ(button("raiseButton")->toolTip(), "Raise 4 (R)");
  click("foldButton");
  EXPECT_EQ(button("checkCallButton")->toolTip(), "Check, or call the bet (C or Space)");
  EXPECT_EQ(button("raiseButton")->toolTip(), "Raise (R)");
}

TEST_F(WindowTest, TheStandardShortcutsAreOnTheirCommandsAndShownInTheGameMenu) {
  EXPECT_EQ(menu("newGameAction")->shortcut(), QKeySequence(QKeySequence::New));
  EXPECT_EQ(menu("aboutAction")->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(menu("quitAction")->shortcut(), QKeySequence(QKeySequence::Quit));
  EXPECT_EQ(menu("fullScreenAction")->shortcut(), QKeySequence(Qt::Key_F11));
  auto* game = find<QMenu>("gameMenu");
  EXPECT_TRUE(game->actions().contains(menu("newGameAction")));
  EXPECT_TRUE(game->actions().contains(menu("aboutAction")));
  EXPECT_TRUE(game->actions().contains(menu("quitAction")));
  QStringList bar;
  for (QAction* action : window().menuBar()->actions()) bar << action->text();
  EXPECT_EQ(bar, QStringList({"New game", "Options", "About", "&Game", "&View", "History"}));

  ModalWatcher watcher;
  QTest::keyClick(&window(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].text, "Are you sure?") << "Ctrl+N asks, as New game does";
  QApplication::setActiveWindow(&window());  // back from the box
  QTest::keyClick(&window(), Qt::Key_F1);
  ASSERT_EQ(watcher.seen.size(), 2u) << "F1 opens the rules box";
  menu("quitAction")->trigger();
  EXPECT_FALSE(window().isVisible()) << "Quit closes the window";
}

// New game deals twice; the log, opened before, names the cards of the second deal: those shown.
TEST_F(WindowTest, TheLogAfterNewGameNamesTheCardsOnTheTable) {
  EXPECT_EQ(window().findChild<QDockWidget*>("logDock"), nullptr) << "made when first shown";
  menu("historyLogAction")->trigger();
  auto* dock = window().findChild<QDockWidget*>("logDock");
  ASSERT_NE(dock, nullptr);
  EXPECT_TRUE(dock->isVisible());
  ModalWatcher watcher;
  watcher.answers = {QMessageBox::Yes};
  QTest::keyClick(&window(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(watcher.seen.size(), 1u);
  const auto& hole = window().state().hole[You];
  const QString heading =
      QString::fromStdString("New hand: you hold " + history::cardSymbolText(hole[0]) + " " +
                             history::cardSymbolText(hole[1]));
  const auto* lines = dock->findChild<QListWidget*>("logLines");
  ASSERT_NE(lines, nullptr);
  QStringList shown;
  for (int i = 0; i < lines->count(); ++i) shown << lines->item(i)->text();
  ASSERT_FALSE(shown.filter("New hand").isEmpty());
  EXPECT_EQ(shown.filter("New hand").last(), heading) << shown.join(" / ").toStdString();
}

TEST_F(WindowTest, TheInfoLineSaysHowToGoOnOnceTheMatchIsOver) {
  EXPECT_TRUE(window().infoLine().isHidden()) << "nothing to say during a match";
  window_.reset();
  QFile::remove(dir_.filePath("holdem.ini"));
  start("[Cash]\nuntil=1\n");  // the first showdown ends the match
  ModalWatcher watcher;
  for (int i = 0; i < 40 && button("checkCallButton")->isEnabled(); ++i) click("checkCallButton");
  ASSERT_FALSE(button("dealButton")->isEnabled());
  EXPECT_FALSE(window().infoLine().isHidden());
  EXPECT_EQ(window().infoLine().text(), "The match is over. New game starts another.");
  EXPECT_FALSE(text("resultLine").empty()) << "the table's own texts stay";

  watcher.answers = {QMessageBox::Yes};
  menu("newGameAction")->trigger();
  EXPECT_TRUE(window().infoLine().isHidden());
}

TEST_F(WindowTest, TheOddsLineShowsTheUsersChancesWhileOnAndNothingOnceOff) {
  EXPECT_TRUE(window().infoLine().isHidden()) << "off by default";
  menu("oddsAction")->trigger();
  EXPECT_TRUE(window().preferences().showOdds);
  // The first hand: seven opponents in, the big blind's 2 to call.
  ASSERT_TRUE(eventually([&] { return window().infoLine().part(InfoPart::Odds).contains("%"); }));
  const QString line = window().infoLine().part(InfoPart::Odds);
  EXPECT_TRUE(line.contains("against 7 | pot 3, 2 to call (1.5:1, need 40%)"))
      << line.toStdString();
  EXPECT_FALSE(window().infoLine().isHidden());
  QApplication::processEvents();
  const QRect table = window().findChild<QWidget*>("table")->geometry();
  click("foldButton");
  EXPECT_TRUE(window().infoLine().part(InfoPart::Odds).isEmpty()) << "the user is out";
  QApplication::processEvents();
  EXPECT_FALSE(window().infoLine().isHidden()) << "the line keeps its place while on";
  EXPECT_EQ(window().findChild<QWidget*>("table")->geometry(), table) << "the table stays";
  click("dealButton");
  ASSERT_TRUE(eventually([&] { return window().infoLine().part(InfoPart::Odds).contains("%"); }));
  menu("oddsAction")->trigger();
  EXPECT_TRUE(window().infoLine().part(InfoPart::Odds).isEmpty());
  EXPECT_TRUE(window().infoLine().isHidden());
}

TEST_F(WindowTest, UnderTheStandardRulesTheOddsLineCountsTheSeatsStillInTheHand) {
  window_.reset();
  const QString preferences = dir_.filePath("standard.conf");
  Preferences chosen;
  chosen.rules = RuleSetChoice::Standard;
  chosen.showOdds = true;
  ASSERT_TRUE(writePreferences(preferences, chosen));
  window_ = std::make_unique<MainWindow>(std::make_unique<IniSettings>(path_),
                                         WindowFiles{preferences, {}, kTestClock});
  window_->show();
  ASSERT_TRUE(eventually([&] { return window().infoLine().part(InfoPart::Odds).contains("%"); }));
  const QString line = window().infoLine().part(InfoPart::Odds);
  EXPECT_TRUE(line.contains("| against 7 | pot 3, 2 to call (1.5:1, need 40%)"))
      << line.toStdString();
}

// Two runs of the window on the same files: the first keeps its match, the second starts on it.
class KeptMatchTest : public PreferencesWindowTest {
protected:
  std::string cashOf(const char* label) { return text(label); }
};

// Under either rule set, chosen before the first run.
class KeptMatchOfRulesTest : public KeptMatchTest, public ::testing::WithParamInterface<RuleSet> {};

TEST_P(KeptMatchOfRulesTest, AKeptMatchStartsWhereTheLastFinishedHandLeftIt) {
  Preferences chosen;
  chosen.rules = GetParam();
  startWindow(chosen);
  ASSERT_EQ(window().state().rules, GetParam());
  window().options().keepMatchCheck()->setChecked(true);
  const std::string iniBefore = settingsFile();
  // A hand played to its end, then the level and the limit changed, then a hand left unfinished.
  click("raiseButton");
  for (int i = 0; i < 40 && !button("dealButton")->isEnabled(); ++i) click("checkCallButton");
  std::vector<std::string> afterHand;
  for (const char* label : {"userCash", "freakCash", "geekCash", "masterCash", "champCash",
                            "pinheadCash", "expertCash", "robotCash"})
    afterHand.push_back(text(label));
  window().options().levelList()->item(2)->click();
  window().options().limitArrows()->upArrow()->click();
  click("dealButton");
  click("raiseButton");  // the second hand is under way when the window closes
  ASSERT_FALSE(button("dealButton")->isEnabled());
  window().close();
  window_.reset();
  EXPECT_EQ(settingsFile(), iniBefore) << "holdem.ini is not written by the kept match";

  startWindow();
  EXPECT_EQ(window().options().levelList()->itemIndex(), 2);
  EXPECT_EQ(window().options().limitArrows()->position(), 2);
  EXPECT_EQ(text("smallBetAmount"), "4");
  // The new first hand's blinds come from Expert and Robot, on the cash the first hand left.
  const char* labels[] = {"userCash",   "freakCash", "geekCash",
                          "masterCash", "champCash", "pinheadCash"};
  for (std::size_t i = 0; i < std::size(labels); ++i)
    EXPECT_EQ(text(labels[i]), afterHand[i]) << labels[i];
  EXPECT_EQ(std::stoi(text("expertCash")), std::stoi(afterHand[6]) - 1);
  EXPECT_EQ(std::stoi(text("robotCash")), std::stoi(afterHand[7]) - 2);
}

INSTANTIATE_TEST_SUITE_P(BothRules, KeptMatchOfRulesTest,
                         ::testing::Values(RuleSet::Classic, RuleSet::Standard),
                         [](const ::testing::TestParamInfo<RuleSet>& info) {
                           return std::string(ruleSetName(info.param));
                         });

TEST_F(KeptMatchTest, WithThePreferenceOffEveryStartIsTheSettingsFilesMatch) {
  startWindow();
  click("raiseButton");
  for (int i = 0; i < 40 && !button("dealButton")->isEnabled(); ++i) click("checkCallButton");
  window().close();
  window_.reset();
  startWindow();
  EXPECT_EQ(text("userCash"), "1200");
  EXPECT_EQ(text("robotCash"), "1198");
}

}  // namespace
}  // namespace holdem::ui::testing
