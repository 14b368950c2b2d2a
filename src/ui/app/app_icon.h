#pragma once
// The window's icon: the icon theme's once the game is installed, else the copy built into the
// program, so that the window has its icon wherever the program is run from.
#include <QIcon>

namespace holdem::ui {

QIcon appIcon();

}  // namespace holdem::ui
