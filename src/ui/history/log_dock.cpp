#include "ui/history/log_dock.h"

#include <QFont>
#include <QListWidget>

#include "ui/app/qt_text.h"

namespace holdem::ui {
namespace {
constexpr int kLogWidth = 260;  // pixels: the longest sentence fits
}

LogDock::LogDock(QWidget* parent) : QDockWidget("Log", parent), lines_(new QListWidget(this)) {
  setObjectName("logDock");
  setFeatures(QDockWidget::DockWidgetClosable);
  lines_->setObjectName("logLines");
  lines_->setAccessibleName("Log of the hand");
  lines_->setSelectionMode(QAbstractItemView::NoSelection);
  lines_->setFocusPolicy(Qt::NoFocus);
  lines_->setMinimumWidth(kLogWidth);
  setWidget(lines_);
}

void LogDock::onMatchEvent(const MatchEvent& event) {
  if (std::holds_alternative<HandStartedEvent>(event)) {
    // Only the previous hand stays above the new one.
    for (int i = 0; i < currentHandStart_; ++i) delete lines_->takeItem(0);
    currentHandStart_ = lines_->count();
    if (currentHandStart_ > 0) lines_->addItem(QString());
    currentHandStart_ = lines_->count();
  }
  for (const history::LogLine& line : words_.linesOf(event)) {
    if (line.replacesHeading && currentHandStart_ < lines_->count()) {
      lines_->item(currentHandStart_)->setText(qtText(line.text));
      continue;
    }
    auto* item = new QListWidgetItem(qtText(line.text), lines_);
    if (line.heading) {
      QFont bold = item->font();
      bold.setBold(true);
      item->setFont(bold);
    }
  }
  // A hidden list is not laid out for nothing: it scrolls when it is shown.
  if (lines_->isVisible()) lines_->scrollToBottom();
}

void LogDock::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  lines_->scrollToBottom();
}

}  // namespace holdem::ui
