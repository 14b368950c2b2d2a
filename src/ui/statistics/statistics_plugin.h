#pragma once
// What the window knows of the Statistics window, which lives in a plugin module with its chart
// library (libholdem_statistics.so) and is loaded when the window is first opened.
#include <QWidget>
#include <QtPlugin>
#include <functional>

#include "events.h"

namespace holdem::history {
class HistoryStore;
}

namespace holdem::ui {

// The Statistics window: it reads the history and adds each hand as it ends.
class StatisticsWindowBase : public QWidget, public MatchListener {
public:
  using QWidget::QWidget;
  // Reads the figures of the span chosen from the file again.
  virtual void reload() = 0;
};

class StatisticsPlugin {
public:
  virtual ~StatisticsPlugin() = default;
  // store: the history file to read, or nullptr when there is none; asked at every read, since
  // recording may be turned on or off.
  using StoreSource = std::function<history::HistoryStore*()>;
  // A new Statistics window at its first size, a window of its own over parent.
  virtual StatisticsWindowBase* newWindow(StoreSource store, QWidget* parent) = 0;
};

}  // namespace holdem::ui

#define HOLDEM_STATISTICS_PLUGIN_IID "org.example.holdem.StatisticsPlugin/1"
Q_DECLARE_INTERFACE(holdem::ui::StatisticsPlugin, HOLDEM_STATISTICS_PLUGIN_IID)
