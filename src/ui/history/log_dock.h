#pragma once
// The log panel: a dock beside the table listing, in words and as they happen, what the match
// reports of the current and the previous hand.
#include <QDockWidget>

#include "events.h"
#include "history/event_words.h"

class QListWidget;

namespace holdem::ui {

class LogDock : public QDockWidget, public MatchListener {
  Q_OBJECT
public:
  explicit LogDock(QWidget* parent = nullptr);
  void onMatchEvent(const MatchEvent& event) override;

  QListWidget* lines() const { return lines_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  QListWidget* lines_;
  history::LogWords words_;
  int currentHandStart_ = 0;  // the row where the current hand's lines begin
};

}  // namespace holdem::ui
