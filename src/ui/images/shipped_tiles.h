#pragma once
// The background tiles shipped in the program's resources: computed at build time by
// renderTile (src/ui/generate/tile_pixels.cpp) at the whole device pixel ratios the build lists
// (HOLDEM_SHIPPED_RATIOS in src/ui/CMakeLists.txt), so that the first frame only reads them.
#include <QImage>
#include <QSize>

namespace holdem::ui::images {

// The shipped tile of exactly deviceSize pixels; a null image when that size is not shipped.
QImage shippedTile(int tile, QSize deviceSize);

// The tile at deviceSize: the shipped one when there is one, else computed now by renderTile.
QImage tileAt(int tile, QSize deviceSize);

}  // namespace holdem::ui::images
