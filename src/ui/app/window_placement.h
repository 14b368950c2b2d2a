#pragma once
// Where a window restored from its saved geometry may stand: whole on the screen's available
// area, however large, small, negative or far away the saved frame was.
#include <QRect>
#include <QSize>

namespace holdem::ui {

// The frame rectangle for a wanted frame on a screen's available area: at most the area's size
// (but never below the window's smallest frame), moved inside the area; a frame that is empty
// or inverted takes the smallest size.
QRect placeOnScreen(const QRect& wanted, const QRect& available, const QSize& smallest);

}  // namespace holdem::ui
