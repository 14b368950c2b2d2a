#include "ui/options/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

#include "ui/table/scaled_style.h"

namespace holdem::ui {
namespace {

constexpr int kItemLeft = 8;    // from the frame's left edge
constexpr int kFrameInset = 4;  // free band above the first and below the last item

}  // namespace

RadioGroup::RadioGroup(std::span<const std::string_view> items, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
  int id = 0;
  for (std::string_view text : items) {
    auto* button = new QRadioButton(QString::fromUtf8(text.data(), qsizetype(text.size())), this);
    button->setAccessibleName(button->text());
    buttons_->addButton(button, id++);
  }
  if (auto* first = buttons_->button(0)) first->setChecked(true);
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int item, bool checked) {
    if (checked) emit itemSelected(item);
  });
}

int RadioGroup::itemIndex() const { return buttons_->checkedId(); }

void RadioGroup::setItemIndex(int item) {
  const QSignalBlocker quiet(buttons_);
  if (QAbstractButton* button = buttons_->button(item)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group cannot uncheck its last button: lift the rule for a moment.
  buttons_->setExclusive(false);
  for (QAbstractButton* button : buttons_->buttons()) button->setChecked(false);
  buttons_->setExclusive(true);
}

QRadioButton* RadioGroup::item(int index) const {
  return static_cast<QRadioButton*>(buttons_->button(index));
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  const QList<QAbstractButton*> all = buttons_->buttons();
  if (all.isEmpty()) return;
  // On a scaled table the insets grow with the table.
  const auto* scaled = qobject_cast<const ScaledStyle*>(style());
  const qreal scale = scaled ? scaled->scale() : 1.0;
  const int left = static_cast<int>(std::lround(kItemLeft * scale));
  const int inset = static_cast<int>(std::lround(kFrameInset * scale));
  const int band = (height() - 2 * inset) / int(all.size());
  for (int i = 0; i < all.size(); ++i) {
    QAbstractButton* button = buttons_->button(i);
    button->setGeometry(left, inset + i * band, width() - left - inset, band);
  }
}

}  // namespace holdem::ui
