#pragma once
// The log panel: a dock beside the table listing the hand log's lines. It is made when first
// shown; the log has kept the lines from the first deal on.
#include <QDockWidget>

#include "history/hand_log.h"

class QListWidget;

namespace holdem::ui {

class LogDock : public QDockWidget {
  Q_OBJECT
public:
  // Shows log's lines, following it from now on; log outlives the dock.
  explicit LogDock(history::HandLog& log, QWidget* parent = nullptr);
  ~LogDock() override;

  QListWidget* lines() const { return lines_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  void refill();

  history::HandLog& log_;
  QListWidget* lines_;
  bool stale_ = false;  // the log changed while the dock was hidden
};

}  // namespace holdem::ui
