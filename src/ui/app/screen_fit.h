#pragma once
// Windows of their own open at the size they would like, but never larger than the screen leaves
// them once the window manager has added its frame, and they open over the window they belong to.
#include <QSize>

class QWidget;

namespace holdem::ui {

// What a title bar and the borders take at most, on the desktops we know of.
inline constexpr QSize kFrameAllowance{16, 48};

// wanted, cut to the screen of window less the frame.
QSize sizeWithinScreen(const QWidget& window, QSize wanted);

// Shows a window of its own, raised and active. A window not yet shown opens centred over its
// parent's window, cut to and moved wholly onto that window's screen.
void showOverParent(QWidget& window);

// Moves a shown window whose frame has grown past its screen's edge back wholly onto it, as far as
// its size lets it.
void moveOntoScreen(QWidget& window);

// Escape and Ctrl+W close the window, from whichever of its controls has the focus.
void closeWithKeys(QWidget& window);

}  // namespace holdem::ui
