#include "ui/images/shipped_tiles.h"

#include <QResource>
#include <QString>
#include <cstring>

#include "ui/images/background_tiles.h"

namespace holdem::ui::images {

namespace {

// The resource of a tile at a whole ratio, as src/ui/CMakeLists.txt names it.
QString resourceName(int tile, int ratio) {
  return QStringLiteral(":/holdem/tiles/%1@%2x.rgb32").arg(tile).arg(ratio);
}

// The whole ratio at which the tile is deviceSize pixels; 0 when there is none.
int wholeRatioOf(int tile, QSize deviceSize) {
  const QSize logical = tileLogicalSize(tile);
  const int ratio = deviceSize.width() / logical.width();
  return ratio >= 1 && logical * ratio == deviceSize ? ratio : 0;
}

}  // namespace

QImage shippedTile(int tile, QSize deviceSize) {
  if (tile < 0 || tile >= kTileCount) return {};
  const int ratio = wholeRatioOf(tile, deviceSize);
  if (ratio == 0) return {};
  const QResource resource(resourceName(tile, ratio));
  if (!resource.isValid()) return {};
  // The rows of raw 32-bit pixels, unpacked by rcc's decompression.
  const QByteArray pixels = resource.uncompressedData();
  QImage image(deviceSize, QImage::Format_RGB32);
  if (image.isNull() || pixels.size() != image.sizeInBytes()) return {};
  std::memcpy(image.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
  return image;
}

QImage tileAt(int tile, QSize deviceSize) {
  QImage image = shippedTile(tile, deviceSize);
  return image.isNull() ? renderTile(tile, deviceSize) : image;
}

}  // namespace holdem::ui::images
