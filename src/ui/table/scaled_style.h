#pragma once
// The desktop's style with its sizes (indicators, frames, margins) grown by the table's scale,
// so that radio buttons, edits and arrows grow with the text on the table.
#include <QProxyStyle>

namespace holdem::ui {

class ScaledStyle : public QProxyStyle {
  Q_OBJECT
public:
  ScaledStyle();

  void setScale(qreal scale) { scale_ = scale; }
  qreal scale() const { return scale_; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

private:
  qreal scale_ = 1.0;
};

}  // namespace holdem::ui
