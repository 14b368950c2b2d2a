#include "ui/table/scaled_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <array>
#include <cmath>

namespace holdem::ui {
namespace {

// The sizes of the style that the table's controls draw with; the others stay as they are.
constexpr std::array kScaledMetrics{
    QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight,
    QStyle::PM_IndicatorWidth,          QStyle::PM_IndicatorHeight,
    QStyle::PM_RadioButtonLabelSpacing, QStyle::PM_CheckBoxLabelSpacing,
    QStyle::PM_DefaultFrameWidth,       QStyle::PM_ButtonMargin,
    QStyle::PM_ButtonIconSize,          QStyle::PM_ToolBarIconSize,
    QStyle::PM_SmallIconSize,           QStyle::PM_FocusFrameHMargin,
    QStyle::PM_FocusFrameVMargin,       QStyle::PM_ButtonDefaultIndicator,
};

}  // namespace

// A style of its own kind, so that the application's style is never owned twice.
ScaledStyle::ScaledStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  if (scale_ == 1.0) return base;
  for (PixelMetric scaled : kScaledMetrics)
    if (metric == scaled) return static_cast<int>(std::lround(base * scale_));
  return base;
}

}  // namespace holdem::ui
