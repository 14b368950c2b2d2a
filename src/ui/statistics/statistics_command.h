#pragma once
// The menu command "Statistics…".
namespace holdem::ui {

class MainWindow;

// In the History menu, or a menu of its own without one.
void addStatisticsCommand(MainWindow& window);

}  // namespace holdem::ui
