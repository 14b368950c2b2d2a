#pragma once
// A started main window on a temporary settings file, and a watcher that answers the modal
// boxes the window opens, so that tests can click through them without blocking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "present/table_texts.h"
#include "settings/ini_settings.h"
#include "ui/app/main_window.h"
#include "ui/app/preferences.h"
#include "ui/options/options_panel.h"
#include "ui/options/radio_group.h"
#include "ui/table/seat_layout.h"

namespace holdem::ui::testing {

// Closes every modal box that opens while it lives: message boxes with the next scripted button
// (OK, or No for a question when the script is empty), any other dialog by `closeDialog`.
class ModalWatcher {
public:
  struct Seen {
    std::string text, caption;
    std::string informative = {};  // a message box's informative line
    int width = 0;                 // as shown
  };

  ModalWatcher() {
    timer_.setInterval(kPollMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }

  std::vector<Seen> seen;
  std::deque<QMessageBox::StandardButton> answers;
  std::deque<Qt::Key> keys;  // when given, boxes are closed with these keys instead
  std::function<void(QDialog&)> closeDialog = [](QDialog& dialog) { dialog.reject(); };

private:
  static constexpr int kPollMs = 5;

  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A box is answered once, however long it takes to close.
    if (modal == nullptr || modal->property(kAnswered).toBool()) return;
    modal->setProperty(kAnswered, true);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen.push_back({box->text().toStdString(), box->windowTitle().toStdString(),
                      box->informativeText().toStdString(), box->width()});
      if (!keys.empty()) {
        const Qt::Key key = keys.front();
        keys.pop_front();
        QTest::keyClick(box, key);
        return;
      }
      QMessageBox::StandardButton answer = QMessageBox::Ok;
      if (box->standardButtons() & QMessageBox::Yes) answer = QMessageBox::No;
      if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
      }
      box->button(answer)->click();
      return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      seen.push_back({"", dialog->windowTitle().toStdString()});
      closeDialog(*dialog);
      if (!dialog->isVisible()) dialog->setProperty(kAnswered, false);  // may open again
    }
  }

  static constexpr char kAnswered[] = "answeredByWatcher";
  QTimer timer_;
};

// The clock of every window under test: each test plays the same deals on every run.
constexpr std::uint32_t kTestClock = 20261222;

class WindowTest : public ::testing::Test {
protected:
  // Starts the window on a settings file holding `ini` (none when empty).
  void start(const std::string& ini = "") {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath("holdem.ini").toStdString();
    if (!ini.empty()) std::ofstream(path_) << ini;
    window_ = std::make_unique<MainWindow>(std::make_unique<IniSettings>(path_),
                                           WindowFiles{{}, {}, kTestClock});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  void SetUp() override { start(); }

  MainWindow& window() { return *window_; }
  const TableState& ts() { return window_->state(); }

  template <typename W = QWidget>
  W* find(const char* name) {
    W* widget = window_->findChild<W*>(name);
    // The options panel is made when first needed: a control not found may be one of its.
    if (!widget) widget = window_->options().findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  std::string text(const char* label) { return find<QLabel>(label)->text().toStdString(); }
  QPushButton* button(const char* name) { return find<QPushButton>(name); }
  void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
  QAction* menu(const char* name) { return find<QAction>(name); }

  std::string settingsFile() {
    std::ifstream in(path_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Every label and button shows what the display state says.
  void expectWidgetsShowState(const std::string& when) {
    SCOPED_TRACE(when);
    const TableTexts shown = tableTexts(ts());
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const auto& row = kSeatLayout[seat];
      auto* status = find<QLabel>(std::string(row.statusLabel).c_str());
      EXPECT_EQ(status->text().toStdString(), shown.status[seat]) << row.statusLabel;
      const QColor colour = shown.yellow[seat] ? QColor(255, 255, 0) : QColor(255, 255, 255);
      EXPECT_EQ(status->palette().color(QPalette::WindowText), colour) << row.statusLabel;
      EXPECT_EQ(text(std::string(row.cashLabel).c_str()), shown.cash[seat]) << row.cashLabel;
    }
    EXPECT_EQ(text("potAmount"), shown.pot);
    EXPECT_EQ(text("resultLine"), shown.result);
    EXPECT_EQ(button("dealButton")->isEnabled(), ts().actions.deal);
    EXPECT_EQ(button("checkCallButton")->isEnabled(), ts().actions.checkOrCall);
    EXPECT_EQ(button("raiseButton")->isEnabled(), ts().actions.raise);
    EXPECT_EQ(button("foldButton")->isEnabled(), ts().actions.fold);
    EXPECT_EQ(button("checkCallButton")->text().toStdString(), shown.checkOrCall.caption);
    EXPECT_EQ(text("smallBetAmount"), shown.smallBet);
    EXPECT_EQ(text("bigBetAmount"), shown.bigBet);
  }

  QTemporaryDir dir_;
  std::string path_;
  std::unique_ptr<MainWindow> window_;
};

// A window started on the test's holdem.ini and its own preferences file, for the choices of the
// Options panel that the preferences keep.
class PreferencesWindowTest : public WindowTest {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString preferencesPath() const { return dir_.filePath("preferences.conf"); }

  // Starts the window, the preferences written first when given.
  void startWindow(std::optional<Preferences> chosen = std::nullopt) {
    if (chosen) {
      ASSERT_TRUE(writePreferences(preferencesPath(), *chosen));
    }
    path_ = dir_.filePath("holdem.ini").toStdString();
    window_.reset();
    window_ = std::make_unique<MainWindow>(std::make_unique<IniSettings>(path_),
                                           WindowFiles{preferencesPath(), {}, kTestClock});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Chooses an item of one of the options panel's lists with the mouse, the panel opened first
  // and closed after.
  void choose(RadioGroup* list, int item) {
    if (window().options().isHidden()) menu("optionsAction")->trigger();
    QRadioButton* choice = list->item(item);
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
    ASSERT_TRUE(choice->isChecked());
    menu("optionsAction")->trigger();
  }
};

}  // namespace holdem::ui::testing
