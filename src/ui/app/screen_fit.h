#pragma once
// Windows of their own open at the size they would like, but never larger than the screen leaves
// them once the window manager has added its frame.
#include <QSize>

class QWidget;

namespace holdem::ui {

// What a title bar and the borders take at most, on the desktops we know of.
inline constexpr QSize kFrameAllowance{16, 48};

// wanted, cut to the screen of window less the frame.
QSize sizeWithinScreen(const QWidget& window, QSize wanted);

}  // namespace holdem::ui
