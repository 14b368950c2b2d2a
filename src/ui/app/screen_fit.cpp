#include "ui/app/screen_fit.h"

#include <QScreen>
#include <QWidget>

namespace holdem::ui {

QSize sizeWithinScreen(const QWidget& window, QSize wanted) {
  const QScreen* screen = window.screen();
  if (!screen) return wanted;
  return wanted.boundedTo(screen->availableSize() - kFrameAllowance);
}

}  // namespace holdem::ui
