#pragma once
// The window's icon, built into the program as raw pixels at a few sizes: no icon theme is read
// and no picture decoded to show it, and the window has its icon wherever it is run from.
#include <QIcon>

namespace holdem::ui {

QIcon appIcon();

}  // namespace holdem::ui
