#pragma once
// The table picture as a display list: what has been drawn since the last full background, in
// drawing order and in the picture's device pixels. Replaying the list gives the pixels a back
// buffer would hold, without keeping one.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <array>
#include <cstddef>
#include <memory>
#include <variant>
#include <vector>

#include "ui/table/table_extras.h"

namespace holdem::ui {

// The device pixels that a logical rectangle of the table covers at ratio. Neighbouring logical
// rectangles map to neighbouring device rectangles, with no gap and no overlap.
QRect deviceRectAt(const QRect& logical, qreal ratio);

// The twelve corner pixels of the card whose logical top-left corner is `card`, in device
// pixels at ratio, in drawing order.
std::array<QRect, 12> cornerRects(QPoint card, qreal ratio);

// A rectangle filled with a tile repeating from the picture's origin; a null tile fills it with
// the felt's colour.
struct TileFill {
  QRect rect;
  QImage tile;
};

// A card picture copied with its top-left pixel at `at`.
struct CardImage {
  QPoint at;
  QImage picture;
};

// The twelve black corner pixels of the card at logical point `card`.
struct CardCorners {
  QPoint card;
};

// The extras' marks drawn in the picture's logical pixels; `reach` holds the device rectangle
// each mark may touch, cut to the picture.
struct ExtrasDrawing {
  std::shared_ptr<const std::vector<ExtraMark>> marks;
  std::vector<QRect> reach;
};

using PictureOp = std::variant<TileFill, CardImage, CardCorners, ExtrasDrawing>;

class PictureOps {
public:
  // Empties the list for a picture of deviceSize pixels at ratio: all of it unpainted.
  void reset(qreal ratio, QSize deviceSize);

  // A fill that covers the whole picture empties the list first: nothing before it shows.
  void fillTile(const QRect& rect, const QImage& tile);
  void drawCard(QPoint at, const QImage& picture);
  void drawCorners(QPoint card);
  void drawExtras(const TableExtras& extras);

  // Drops every operation whose pixels later opaque operations all paint over.
  void collapse();

  const std::vector<PictureOp>& ops() const { return ops_; }
  qreal ratio() const { return ratio_; }
  QRect pictureRect() const { return QRect(QPoint(0, 0), deviceSize_); }
  // The device pixels an operation may change, cut to the picture.
  QRegion touched(const PictureOp& op) const;

private:
  void add(PictureOp op);

  qreal ratio_ = 1.0;
  QSize deviceSize_;
  std::vector<PictureOp> ops_;
  std::size_t collapseAt_ = 0;  // the length at which the list is next collapsed
};

}  // namespace holdem::ui
