#pragma once
// The Desktop of the window program: the table picture, modal message boxes and the clock.
#include <functional>
#include <optional>
#include <vector>

#include "desktop.h"

class QWidget;

namespace holdem::ui {

class TableView;

class QtDesktop : public Desktop {
public:
  // window owns the message boxes; both outlive the desktop. beforeModal runs before each
  // message box opens, so that the window shows the state the message speaks of.
  QtDesktop(QWidget& window, TableView& table, std::function<void()> beforeModal);

  void drawTable(const TableState& ts) override;
  void redraw(const TableState& ts) override;
  void clearCardArea(const TableState& ts, CardArea area) override;

  void message(std::string_view text, std::string_view caption) override;
  bool confirm(std::string_view text, std::string_view caption) override;

  std::uint32_t now() override;
  // The clock reads this at every seeding instead of the time: the same deals every run.
  void setFixedClock(std::optional<std::uint32_t> clock) { fixedClock_ = clock; }

private:
  QWidget& window_;
  TableView& table_;
  std::function<void()> beforeModal_;
  std::optional<std::uint32_t> fixedClock_;
};

// A modal message box of the window with an OK button.
void showMessage(QWidget* owner, std::string_view text, std::string_view caption);

}  // namespace holdem::ui
