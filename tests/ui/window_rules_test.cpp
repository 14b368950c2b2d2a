// The rules box: opened modally by "About", its texts, the ways to close it, and the contact
// label's mail link.
#include <QDesktopServices>
#include <QUrl>

#include "ui/rules_box.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

// Receives the links the desktop is asked to open.
class LinkCatcher : public QObject {
  Q_OBJECT
public:
  std::vector<QUrl> opened;
public slots:
  void open(const QUrl& url) { opened.push_back(url); }
};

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
      EXPECT_EQ(box.findChild<QLabel*>("contactLink")->text(), kContactAddress);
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

TEST_F(WindowTest, TheContactLabelAsksForTheMailLinkAndTheBoxStaysOpen) {
  LinkCatcher catcher;
  QDesktopServices::setUrlHandler("mailto", &catcher, "open");
  ModalWatcher watcher;
  bool stayedOpen = false;
  watcher.closeDialog = [&](QDialog& box) {
    QTest::mouseClick(box.findChild<QLabel*>("contactLink"), Qt::LeftButton);
    stayedOpen = box.isVisible();
    box.accept();
  };
  menu("aboutAction")->trigger();
  QDesktopServices::unsetUrlHandler("mailto");
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(catcher.opened.size(), 1u);
  EXPECT_EQ(catcher.opened[0], QUrl(QString("mailto:") + kContactAddress));
}

}  // namespace
}  // namespace holdem::ui::testing

#include "window_rules_test.moc"
