#include "ui/history/log_dock.h"

#include <QFont>
#include <QListWidget>

#include "ui/app/qt_text.h"

namespace holdem::ui {
namespace {
constexpr int kLogWidth = 260;  // pixels: the longest sentence fits
}

LogDock::LogDock(history::HandLog& log, QWidget* parent)
    : QDockWidget("Log", parent), log_(log), lines_(new QListWidget(this)) {
  setObjectName("logDock");
  setFeatures(QDockWidget::DockWidgetClosable);
  lines_->setObjectName("logLines");
  lines_->setAccessibleName("Log of the hand");
  lines_->setSelectionMode(QAbstractItemView::NoSelection);
  lines_->setFocusPolicy(Qt::NoFocus);
  lines_->setMinimumWidth(kLogWidth);
  setWidget(lines_);
  refill();
  log_.setChanged([this] {
    // A hidden list is not filled for nothing: it is when it is shown.
    if (isVisible())
      refill();
    else
      stale_ = true;
  });
}

LogDock::~LogDock() { log_.setChanged(nullptr); }

// The two hands' lines at most: refilling the list is cheaper than keeping it in step.
void LogDock::refill() {
  stale_ = false;
  lines_->clear();
  for (const history::HandLog::Line& line : log_.lines()) {
    auto* item = new QListWidgetItem(qtText(line.text), lines_);
    if (line.heading) {
      QFont bold = item->font();
      bold.setBold(true);
      item->setFont(bold);
    }
  }
  lines_->scrollToBottom();
}

void LogDock::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  if (stale_) refill();
  lines_->scrollToBottom();
}

}  // namespace holdem::ui
