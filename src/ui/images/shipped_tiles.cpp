#include "ui/images/shipped_tiles.h"

#include <QString>

#include "ui/images/background_tiles.h"
#include "ui/images/shipped_pixels.h"

namespace holdem::ui::images {

namespace {

// The resource of a tile at a whole ratio, as src/ui/CMakeLists.txt names it.
QString resourceName(int tile, int ratio) {
  return QStringLiteral(":/holdem/tiles/%1@%2x.rgb32").arg(tile).arg(ratio);
}

}  // namespace

QImage shippedTile(int tile, QSize deviceSize) {
  if (tile < 0 || tile >= kTileCount) return {};
  const int ratio = wholeRatioOf(tileLogicalSize(tile), deviceSize);
  if (ratio == 0) return {};
  return readShippedPixels(resourceName(tile, ratio), deviceSize);
}

QImage tileAt(int tile, QSize deviceSize) {
  QImage image = shippedTile(tile, deviceSize);
  return image.isNull() ? renderTile(tile, deviceSize) : image;
}

}  // namespace holdem::ui::images
