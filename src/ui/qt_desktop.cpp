#include "ui/qt_desktop.h"

#include <QMessageBox>
#include <ctime>

#include "ui/qt_text.h"
#include "ui/table_view.h"

namespace holdem::ui {

void showMessage(QWidget* owner, std::string_view message, std::string_view caption) {
  QMessageBox box(QMessageBox::NoIcon, qtText(caption), qtText(message), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

QtDesktop::QtDesktop(QWidget& window, TableView& table, std::function<void()> beforeModal)
    : window_(window), table_(table), beforeModal_(std::move(beforeModal)) {}

void QtDesktop::drawTable(const TableState& ts) { table_.drawTable(ts); }

void QtDesktop::redraw(const TableState& ts) { table_.redraw(ts); }

void QtDesktop::clearCardArea(const TableState& ts, CardArea area) {
  table_.clearCardArea(ts, area);
}

void QtDesktop::message(std::string_view message, std::string_view caption) {
  beforeModal_();
  showMessage(&window_, message, caption);
}

bool QtDesktop::confirm(std::string_view question, std::string_view caption) {
  beforeModal_();
  QMessageBox box(QMessageBox::Question, qtText(caption), qtText(question),
                  QMessageBox::Yes | QMessageBox::No, &window_);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::uint32_t QtDesktop::now() {
  return fixedClock_ ? *fixedClock_ : static_cast<std::uint32_t>(std::time(nullptr));
}

void QtDesktop::report(const GameEvent& event, const TableState& ts) {
  for (GameListener* listener : listeners_) listener->onGameEvent(event, ts);
}

void QtDesktop::reportMatch(const MatchEvent& event) {
  for (MatchListener* listener : matchListeners_) listener->onMatchEvent(event);
}

}  // namespace holdem::ui
