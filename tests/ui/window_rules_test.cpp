// The rules box: opened modally by "About", its texts, the ways to close it, no contact address,
// and the standard rules explained while they are chosen.
#include "ui/options/rules_box.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

struct CloseCase {
  const char* name;
  std::function<void(QDialog&)> close;
};

const CloseCase kCloseCases[] = {
    {"OK", [](QDialog& d) { d.findChild<QPushButton*>("okButton")->click(); }},
    {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
    {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    {"close box", [](QDialog& d) { d.close(); }},
};

TEST_F(WindowTest, AboutOpensTheRulesModallyAndEachWayClosesIt) {
  for (const CloseCase& c : kCloseCases) {
    SCOPED_TRACE(c.name);
    ModalWatcher watcher;
    bool looked = false;
    watcher.closeDialog = [&](QDialog& box) {
      looked = true;
      EXPECT_TRUE(box.isModal());
      EXPECT_EQ(box.size(), QSize(321, 448));
      EXPECT_EQ(box.findChild<QLabel*>("finalRoundRule")->text(),
                "and the final round of betting ensues. ");
      EXPECT_EQ(box.findChild<QLabel*>("potRule")->text(),
                "and the five community cards wins the pot ");
      c.close(box);
    };
    const std::string before = settingsFile();
    menu("aboutAction")->trigger();  // returns once the box is closed
    ASSERT_TRUE(looked);
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].caption, "Texas hold'em rules");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(settingsFile(), before);
    expectWidgetsShowState("after the rules box");
  }
}

// The texts of every label of the box, top to bottom, the visible ones only.
QStringList shownTexts(const QDialog& box) {
  QStringList texts;
  for (const QLabel* label : box.findChildren<QLabel*>())
    if (label->isVisibleTo(&box)) texts << label->text();
  return texts;
}

TEST_F(WindowTest, TheBoxGivesNoContactAddress) {
  ModalWatcher watcher;
  QStringList texts;
  watcher.closeDialog = [&](QDialog& box) {
    texts = shownTexts(box);
    box.accept();
  };
  menu("aboutAction")->trigger();
  ASSERT_FALSE(texts.isEmpty());
  for (const QString& text : texts) {
    EXPECT_FALSE(text.contains('@')) << text.toStdString();
    EXPECT_FALSE(text.contains("example")) << text.toStdString();
  }
}

// The standard rules' part: blinds, the cap and its heads-up exception, side pots and the match's
// end, each line inside its panel, beside the classic rules as they are; gone again once Classic
// is chosen.
TEST_F(WindowTest, WithTheStandardRulesChosenTheBoxAlsoExplainsThem) {
  const auto rulesShown = [&] {
    ModalWatcher watcher;
    std::pair<QStringList, QSize> shown;
    watcher.closeDialog = [&](QDialog& box) {
      shown = {shownTexts(box), box.size()};
      const auto* panel = box.findChild<QFrame*>("standardRulesPanel");
      for (const QLabel* line : panel->findChildren<QLabel*>())
        EXPECT_TRUE(panel->contentsRect().contains(line->geometry())) << line->text().toStdString();
      box.accept();
    };
    menu("aboutAction")->trigger();
    return shown;
  };
  const auto [classicTexts, classicSize] = rulesShown();
  ASSERT_EQ(classicSize, QSize(321, 448));

  emit window().options().rulesChosen(1);  // Standard, as a click in the Rules list gives it
  const auto [standardTexts, standardSize] = rulesShown();
  EXPECT_EQ(standardSize.height(), 448);
  EXPECT_GT(standardSize.width(), 321);
  for (const QString& classic : classicTexts) EXPECT_TRUE(standardTexts.contains(classic));
  const QString all = standardTexts.join('\n');
  for (const char* fact : {"blinds", "three raises", "only two players has no cap", "side",
                           "all-in", "The match ends"})
    EXPECT_TRUE(all.contains(fact)) << fact;

  emit window().options().rulesChosen(0);
  EXPECT_EQ(rulesShown(), std::pair(classicTexts, classicSize));
}

}  // namespace
}  // namespace holdem::ui::testing
