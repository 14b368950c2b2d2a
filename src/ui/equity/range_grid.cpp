#include "ui/equity/range_grid.h"

#include <QMouseEvent>
#include <QPainter>

namespace holdem::ui {
namespace {

constexpr int kSide = odds::kRanks;
constexpr int kCellPixels = 30;
const QColor kPairColour(196, 84, 60), kSuitedColour(214, 160, 48), kOffsuitColour(88, 140, 190);
const QColor kOffColour(236, 236, 232);

QColor selectedColour(const odds::HandClass& c) {
  switch (c.shape) {
    case odds::ClassShape::Pair:
      return kPairColour;
    case odds::ClassShape::Suited:
      return kSuitedColour;
    case odds::ClassShape::Offsuit:
      return kOffsuitColour;
  }
  return kPairColour;
}

}  // namespace

RangeGrid::RangeGrid(QWidget* parent) : QWidget(parent) {
  setObjectName("rangeGrid");
  setMouseTracking(false);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize RangeGrid::sizeHint() const { return {kSide * kCellPixels, kSide * kCellPixels}; }
QSize RangeGrid::minimumSizeHint() const { return {kSide * 20, kSide * 20}; }

void RangeGrid::setSelection(const Selection& selection) {
  selection_ = selection;
  update();
}

QRectF RangeGrid::cellRect(int index) const {
  const double side = std::min(width(), height()) / static_cast<double>(kSide);
  return {(index % kSide) * side, (index / kSide) * side, side, side};
}

int RangeGrid::cellAt(QPointF point) const {
  const double side = std::min(width(), height()) / static_cast<double>(kSide);
  const int column = static_cast<int>(point.x() / side), row = static_cast<int>(point.y() / side);
  if (point.x() < 0 || point.y() < 0 || column >= kSide || row >= kSide) return -1;
  return row * kSide + column;
}

void RangeGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPixelSize(std::max(8, static_cast<int>(cellRect(0).height() * 0.36)));
  painter.setFont(font);
  for (int i = 0; i < odds::kHandClasses; ++i) {
    const odds::HandClass c = odds::classAtGrid(i);
    const QRectF cell = cellRect(i).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(cell, selection_[i] ? selectedColour(c) : kOffColour);
    painter.setPen(QColor(180, 180, 176));
    painter.drawRect(cell);
    painter.setPen(selection_[i] ? Qt::white : QColor(90, 90, 90));
    painter.drawText(cell, Qt::AlignCenter, QString::fromStdString(odds::classText(c)));
  }
}

void RangeGrid::paint(int index) {
  if (index < 0 || selection_[index] == painting_) return;
  selection_[index] = painting_;
  update();
  emit selectionEdited();
}

void RangeGrid::mousePressEvent(QMouseEvent* event) {
  const int index = cellAt(event->position());
  if (index < 0) return;
  painting_ = !selection_[index];
  lastPoint_ = event->position();
  paint(index);
}

// Every cell on the way from the last point, so that a quick drag leaves no gaps.
void RangeGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPointF to = event->position();
  const double side = std::min(width(), height()) / static_cast<double>(kSide);
  const int steps = std::max(1, static_cast<int>(QLineF(lastPoint_, to).length() / (side / 4)));
  for (int i = 1; i <= steps; ++i) paint(cellAt(lastPoint_ + (to - lastPoint_) * i / steps));
  lastPoint_ = to;
}

std::string selectionText(const RangeGrid::Selection& selection) {
  std::string text;
  for (int i = 0; i < odds::kHandClasses; ++i)
    if (selection[i]) {
      if (!text.empty()) text += ", ";
      text += odds::classText(odds::classAtGrid(i));
    }
  return text;
}

RangeGrid::Selection selectionOf(const std::string& text) {
  RangeGrid::Selection selection{};
  if (const auto combos = odds::parseRange(text))
    for (const odds::Combo& c : *combos) selection[odds::gridIndex(odds::classOf(c))] = true;
  return selection;
}

}  // namespace holdem::ui
