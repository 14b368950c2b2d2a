#pragma once
// The card pictures and tiles of the table, drawn by our own code the first time each picture is
// needed, at exactly the device size it is drawn at, and kept in memory from then on (a tile
// shipped at that size is read instead, src/ui/images/shipped_tiles.h).
#include <QImage>
#include <QSize>
#include <cstdint>
#include <unordered_map>

#include "ui/images/card_picture.h"

namespace holdem::ui::images {

// The device size of one logical size at a ratio, as the table rounds it.
QSize deviceSizeOf(QSize logical, qreal devicePixelRatio);

class PictureCache {
public:
  // Both give images in device pixels (their own ratio left at 1).
  // Card picture index at deviceSize; a null image for an index outside 0-53.
  const QImage& card(int index, QSize deviceSize);
  // The tile for a backgroundIndex (outside 0-3: "Casino"), its logical size at the ratio.
  const QImage& tile(int backgroundIndex, qreal devicePixelRatio);

  void clear();

private:
  std::unordered_map<std::uint64_t, QImage> cards_;
  std::unordered_map<std::uint64_t, QImage> tiles_;
  QImage none_;
};

}  // namespace holdem::ui::images
