#pragma once
// The log panel: a dock beside the table listing, in words and as they happen, the events of the
// current and the previous hand.
#include <QDockWidget>

#include "events.h"

class QListWidget;

namespace holdem::ui {

class LogDock : public QDockWidget, public GameListener {
  Q_OBJECT
public:
  explicit LogDock(QWidget* parent = nullptr);
  void onGameEvent(const GameEvent& event, const TableState& ts) override;

  QListWidget* lines() const { return lines_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  QListWidget* lines_;
  int currentHandStart_ = 0;  // the row where the current hand's lines begin
};

}  // namespace holdem::ui
