#include "ui/app/screen_fit.h"

#include <QKeySequence>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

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
  const QScreen* screen = owner.screen();
  QRect frame({}, window.size() + border);
  frame.moveCenter(owner.frameGeometry().center());
  if (screen) {
    const QRect area = screen->availableGeometry();
    frame.setSize(frame.size().boundedTo(area.size()));
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
  }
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
  const QRect area = screen->availableGeometry();
  QRect frame = window.frameGeometry();
  frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
  frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
  if (frame.topLeft() != window.frameGeometry().topLeft()) window.move(frame.topLeft());
}

void closeWithKeys(QWidget& window) {
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
    auto* shortcut = new QShortcut(key, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
  }
}

}  // namespace holdem::ui
