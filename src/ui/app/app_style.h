#pragma once
// The application's style: the desktop's own, with the menu bar's overflow arrow drawn here.
// The desktop style reads that arrow from a picture file, which loads every image format
// plugin on the way to the first window; a drawn arrow needs none.
#include <QProxyStyle>

namespace holdem::ui {

class AppStyle : public QProxyStyle {
  Q_OBJECT
public:
  AppStyle() = default;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace holdem::ui
