#include "ui/statistics/starting_hand_grid.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>

#include "ui/app/qt_text.h"

namespace holdem::ui {
namespace {

constexpr int kCellSize = 38;
constexpr QColor kNoHands{90, 90, 90};
constexpr QColor kGain{30, 150, 60};
constexpr QColor kLoss{190, 40, 40};
constexpr QColor kEven{235, 235, 235};
constexpr int kSmallFont = 7;

// Between even and the full colour, by the share of the largest result.
QColor shade(const QColor& full, double share) {
  const auto mix = [share](int from, int to) {
    return static_cast<int>(from + (to - from) * share);
  };
  return QColor(mix(kEven.red(), full.red()), mix(kEven.green(), full.green()),
                mix(kEven.blue(), full.blue()));
}

}  // namespace

StartingHandGrid::StartingHandGrid(QWidget* parent) : QWidget(parent) {
  setObjectName("startingHandGrid");
  setAccessibleName("Starting hands");
  setMinimumSize(sizeHint());
}

QSize StartingHandGrid::sizeHint() const {
  return {kCellSize * stats::kGridSize + 1, kCellSize * stats::kGridSize + 1};
}

void StartingHandGrid::setResults(
    const std::array<stats::ClassResult, stats::kStartingHandClasses>& classes) {
  classes_ = classes;
  largestNet_ = 0;
  for (const stats::ClassResult& c : classes_) largestNet_ = std::max(largestNet_, std::abs(c.net));
  update();
}

QRectF StartingHandGrid::cellRect(int row, int column) const {
  const double size = std::min(width(), height()) / static_cast<double>(stats::kGridSize);
  return {column * size, row * size, size, size};
}

void StartingHandGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  QFont name = font();
  QFont small = font();
  small.setPointSize(kSmallFont);
  for (int row = 0; row < stats::kGridSize; ++row) {
    for (int column = 0; column < stats::kGridSize; ++column) {
      const stats::GridCell cell{row, column};
      const stats::ClassResult& c = classes_[static_cast<std::size_t>(stats::classIndexOf(cell))];
      QColor fill = kNoHands;
      if (c.hands > 0) {
        const double share =
            largestNet_ > 0 ? static_cast<double>(std::abs(c.net)) / largestNet_ : 0.0;
        fill = shade(c.net >= 0 ? kGain : kLoss, share);
      }
      const QRectF r = cellRect(row, column);
      p.fillRect(r, fill);
      p.setPen(QColor(40, 40, 40));
      p.drawRect(r);
      p.setPen(c.hands > 0 ? Qt::black : QColor(170, 170, 170));
      p.setFont(name);
      QRectF top = r;
      top.setHeight(r.height() * 0.6);
      p.drawText(top, Qt::AlignCenter, qtText(stats::classNameOf(cell)));
      if (c.hands > 0) {
        QRectF bottom = r;
        bottom.setTop(r.top() + r.height() * 0.55);
        p.setFont(small);
        p.drawText(bottom, Qt::AlignCenter, QString::number(c.net));
      }
    }
  }
}

bool StartingHandGrid::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  const auto* help = static_cast<QHelpEvent*>(e);
  const double size = std::min(width(), height()) / static_cast<double>(stats::kGridSize);
  const int column = static_cast<int>(help->pos().x() / size);
  const int row = static_cast<int>(help->pos().y() / size);
  if (row < 0 || row >= stats::kGridSize || column < 0 || column >= stats::kGridSize) {
    QToolTip::hideText();
    return true;
  }
  const stats::GridCell cell{row, column};
  const stats::ClassResult& c = classes_[static_cast<std::size_t>(stats::classIndexOf(cell))];
  QToolTip::showText(help->globalPos(),
                     QString("%1: %2 hands, net %3 chips")
                         .arg(qtText(stats::classNameOf(cell)))
                         .arg(c.hands)
                         .arg(c.net),
                     this);
  return true;
}

}  // namespace holdem::ui
