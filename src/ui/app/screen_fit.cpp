#include "ui/app/screen_fit.h"

#include <QKeySequence>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "ui/app/window_placement.h"

namespace holdem::ui {

QSize sizeWithinScreen(const QWidget& window, QSize wanted) {
  const QScreen* screen = window.screen();
  if (!screen) return wanted;
  return wanted.boundedTo(screen->availableSize() - kFrameAllowance);
}

namespace {

// Centres window's frame, of border beyond its size, over owner, cut to and moved wholly onto
// owner's screen.
void placeOver(QWidget& window, const QWidget& owner, QSize border) {
  QRect frame({}, window.size() + border);
  frame.moveCenter(owner.frameGeometry().center());
  if (const QScreen* screen = owner.screen())
    frame = placeOnScreen(frame, screen->availableGeometry(), QSize(0, 0));
  window.resize(frame.size() - border);
  window.move(frame.topLeft());
}

}  // namespace

void showOverParent(QWidget& window) {
  const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  const bool place = owner && !window.isVisible();
  if (place) {
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();  // the size its layout asks
    // Until the window is framed the most a frame takes is left for it.
    placeOver(window, *owner, kFrameAllowance);
  }
  window.show();
  // Placed again once the frame is known, which may be smaller.
  const QSize border = window.frameGeometry().size() - window.size();
  if (place && !border.isEmpty() && border != kFrameAllowance) placeOver(window, *owner, border);
  window.raise();
  window.activateWindow();
}

void moveOntoScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen || window.isFullScreen() || window.isMaximized()) return;
  // Its size kept, as the smallest the placing may give it.
  const QRect frame = window.frameGeometry();
  const QPoint place = placeOnScreen(frame, screen->availableGeometry(), frame.size()).topLeft();
  if (place != frame.topLeft()) window.move(place);
}

void closeWithKeys(QWidget& window) {
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
    auto* shortcut = new QShortcut(key, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
  }
}

}  // namespace holdem::ui
