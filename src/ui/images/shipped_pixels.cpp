#include "ui/images/shipped_pixels.h"

#include <QByteArray>
#include <QResource>
#include <cstring>

namespace holdem::ui::images {

int wholeRatioOf(QSize logicalSize, QSize deviceSize) {
  if (logicalSize.isEmpty()) return 0;
  const int ratio = deviceSize.width() / logicalSize.width();
  return ratio >= 1 && logicalSize * ratio == deviceSize ? ratio : 0;
}

QImage readShippedPixels(const QString& resource, QSize deviceSize) {
  const QResource shipped(resource);
  if (!shipped.isValid()) return {};
  // The rows of raw 32-bit pixels, unpacked by rcc's decompression.
  const QByteArray pixels = shipped.uncompressedData();
  QImage image(deviceSize, QImage::Format_RGB32);
  if (image.isNull() || pixels.size() != image.sizeInBytes()) return {};
  std::memcpy(image.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
  return image;
}

}  // namespace holdem::ui::images
