#include "ui/images/picture_cache.h"

#include <cmath>

#include "ui/images/background_tiles.h"
#include "ui/images/shipped_tiles.h"

namespace holdem::ui::images {

namespace {

constexpr int kKeyShift = 20;  // sizes below 2^20 pixels

std::uint64_t keyOf(int index, QSize size) {
  return (static_cast<std::uint64_t>(index) << (2 * kKeyShift)) |
         (static_cast<std::uint64_t>(size.width()) << kKeyShift) |
         static_cast<std::uint64_t>(size.height());
}

}  // namespace

QSize deviceSizeOf(QSize logical, qreal devicePixelRatio) {
  return QSize(static_cast<int>(std::lround(logical.width() * devicePixelRatio)),
               static_cast<int>(std::lround(logical.height() * devicePixelRatio)));
}

const QImage& PictureCache::card(int index, QSize deviceSize) {
  if (index < 0 || index >= kCardPictureCount) return none_;
  QImage& slot = cards_[keyOf(index, deviceSize)];
  if (slot.isNull()) slot = renderCardPicture(index, deviceSize);
  return slot;
}

const QImage& PictureCache::tile(int backgroundIndex, qreal devicePixelRatio) {
  const int which = tileFor(backgroundIndex);
  const QSize size = deviceSizeOf(tileLogicalSize(which), devicePixelRatio);
  QImage& slot = tiles_[keyOf(which, size)];
  if (slot.isNull()) slot = tileAt(which, size);
  return slot;
}

void PictureCache::clear() {
  cards_.clear();
  tiles_.clear();
}

}  // namespace holdem::ui::images
