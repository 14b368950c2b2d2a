#include "ui/options/up_down.h"

#include <QToolButton>
#include <algorithm>

namespace holdem::ui {

UpDown::UpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(maximum),
      position_(minimum),
      down_(new QToolButton(this)),
      up_(new QToolButton(this)) {
  down_->setArrowType(Qt::LeftArrow);
  up_->setArrowType(Qt::RightArrow);
  for (QToolButton* arrow : {down_, up_}) arrow->setAutoRepeat(true);
  connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
  connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
}

void UpDown::step(int delta) {
  const int next = std::clamp(position_ + delta, minimum_, maximum_);
  if (next == position_) return;
  position_ = next;
  emit positionChanged(position_);
}

void UpDown::setPosition(int position) { position_ = std::clamp(position, minimum_, maximum_); }

void UpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int half = width() / 2;
  down_->setGeometry(0, 0, half, height());
  up_->setGeometry(half, 0, width() - half, height());
}

}  // namespace holdem::ui
