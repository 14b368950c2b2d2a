#include "ui/table/scaled_controls.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "ui/options/radio_group.h"
#include "ui/options/up_down.h"
#include "ui/table/scaled_style.h"

namespace holdem::ui {
namespace {

// Widgets that place their own children from their size.
bool laysOutItsChildren(const QWidget* widget) {
  return qobject_cast<const RadioGroup*>(widget) != nullptr ||
         qobject_cast<const UpDown*>(widget) != nullptr;
}

bool placedByItsParent(const QWidget* widget, const QWidget* table) {
  for (const QWidget* up = widget->parentWidget(); up && up != table; up = up->parentWidget())
    if (laysOutItsChildren(up)) return true;
  return false;
}

}  // namespace

void ScaledControls::adopt(QWidget& table, ScaledStyle& style) {
  controls_.clear();
  for (QWidget* widget : table.findChildren<QWidget*>()) keep(table, *widget, style);
}

void ScaledControls::adoptLater(QWidget& table, QWidget& control, ScaledStyle& style,
                                const TableFit& fit) {
  const std::size_t from = controls_.size();
  keep(table, control, style);
  for (QWidget* widget : control.findChildren<QWidget*>()) keep(table, *widget, style);
  apply(fit, from);
}

void ScaledControls::keep(QWidget& table, QWidget& widget, ScaledStyle& style) {
  widget.setStyle(&style);
  if (placedByItsParent(&widget, &table)) return;
  const auto* frame = qobject_cast<const QFrame*>(&widget);
  const bool label = qobject_cast<const QLabel*>(&widget) != nullptr;
  controls_.push_back({&widget, widget.parentWidget() == &table, label, widget.geometry(),
                       widget.font().pixelSize(), frame && !label ? frame->lineWidth() : 0});
}

void ScaledControls::apply(const TableFit& fit) { apply(fit, 0); }

void ScaledControls::apply(const TableFit& fit, std::size_t from) {
  for (std::size_t i = from; i < controls_.size(); ++i) {
    const Control& c = controls_[i];
    QWidget* widget = c.widget;
    if (!widget) continue;
    if (c.pixelSize > 0) {
      QFont font = widget->font();
      font.setPixelSize(std::max(1, static_cast<int>(std::lround(c.pixelSize * fit.scale))));
      widget->setFont(font);
    }
    if (c.lineWidth > 0)
      static_cast<QFrame*>(widget)->setLineWidth(
          std::max(1, static_cast<int>(std::lround(c.lineWidth * fit.scale))));
    const QRect at = c.onTable ? fit.toWidget(c.geometry) : fit.scaled(c.geometry);
    if (c.sizedToText) {
      widget->move(at.topLeft());
      // An empty label is sized when the game gives it a text: measuring it now would read its
      // face (the result line's bold one) for nothing. Until then it has no size, which also
      // keeps Qt from measuring it when it is shown.
      if (static_cast<QLabel*>(widget)->text().isEmpty())
        widget->resize(0, 0);
      else
        widget->adjustSize();
    } else {
      widget->setGeometry(at);
    }
  }
}

}  // namespace holdem::ui
