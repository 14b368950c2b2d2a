#include "ui/table/picture_ops.h"

#include <algorithm>
#include <cmath>

#include "ui/images/card_face.h"

namespace holdem::ui {

namespace {

// The list is collapsed when it reaches this length, or twice its length after the last
// collapse: a table of dealt cards and their corners is about fifty operations.
constexpr std::size_t kCollapseLength = 256;

// How far antialiased text and the dealer's disc may reach outside their mark's rectangle, in
// logical pixels.
constexpr int kMarkBleed = 4;

// The twelve corner pixels of a card, as offsets from its top-left corner, in drawing order.
constexpr int kRight = images::kCardWidth - 1;    // 70
constexpr int kBottom = images::kCardHeight - 1;  // 95
constexpr std::array<QPoint, 12> kCornerPixels{{
    {0, 0},
    {kRight, 0},
    {0, kBottom},
    {kRight, kBottom},  // outermost
    {1, 0},
    {0, 1},
    {kRight - 1, 0},
    {kRight, 1},  // along the top
    {0, kBottom - 1},
    {1, kBottom},
    {kRight, kBottom - 1},
    {kRight - 1, kBottom},  // the bottom
}};

int toDevice(int logical, qreal ratio) { return static_cast<int>(std::lround(logical * ratio)); }

}  // namespace

QRect deviceRectAt(const QRect& logical, qreal ratio) {
  const int left = toDevice(logical.left(), ratio);
  const int top = toDevice(logical.top(), ratio);
  const int right = toDevice(logical.left() + logical.width(), ratio);
  const int bottom = toDevice(logical.top() + logical.height(), ratio);
  return QRect(left, top, right - left, bottom - top);
}

std::array<QRect, 12> cornerRects(QPoint card, qreal ratio) {
  std::array<QRect, 12> rects;
  for (std::size_t i = 0; i < kCornerPixels.size(); ++i)
    rects[i] = deviceRectAt(QRect(card + kCornerPixels[i], QSize(1, 1)), ratio);
  return rects;
}

void PictureOps::reset(qreal ratio, QSize deviceSize) {
  ratio_ = ratio;
  deviceSize_ = deviceSize;
  ops_.clear();
  collapseAt_ = kCollapseLength;
}

void PictureOps::fillTile(const QRect& rect, const QImage& tile) {
  if (rect.contains(pictureRect())) ops_.clear();
  add(TileFill{rect, tile});
}

void PictureOps::drawCard(QPoint at, const QImage& picture) { add(CardImage{at, picture}); }

void PictureOps::drawCorners(QPoint card) { add(CardCorners{card}); }

void PictureOps::drawExtras(const TableExtras& extras) {
  auto marks = std::make_shared<const std::vector<ExtraMark>>(extraMarks(extras));
  ExtrasDrawing drawing{marks, {}};
  for (const ExtraMark& mark : *marks) {
    const QRect logical = mark.rect.adjusted(-kMarkBleed, -kMarkBleed, kMarkBleed, kMarkBleed);
    drawing.reach.push_back(deviceRectAt(logical, ratio_).intersected(pictureRect()));
  }
  add(std::move(drawing));
}

QRegion PictureOps::touched(const PictureOp& op) const {
  QRegion region;
  if (const auto* fill = std::get_if<TileFill>(&op)) {
    region = fill->rect;
  } else if (const auto* card = std::get_if<CardImage>(&op)) {
    region = QRect(card->at, card->picture.size());
  } else if (const auto* corners = std::get_if<CardCorners>(&op)) {
    for (const QRect& r : cornerRects(corners->card, ratio_)) region += r;
  } else if (const auto* drawing = std::get_if<ExtrasDrawing>(&op)) {
    for (const QRect& r : drawing->reach) region += r;
  }
  return region.intersected(pictureRect());
}

void PictureOps::add(PictureOp op) {
  ops_.push_back(std::move(op));
  if (ops_.size() >= collapseAt_) collapse();
}

void PictureOps::collapse() {
  // From the last operation back: what later opaque operations cover, and whether each one
  // still shows through it. Only the extras blend with what is under them.
  QRegion covered;
  std::vector<PictureOp> kept;
  for (auto op = ops_.rbegin(); op != ops_.rend(); ++op) {
    const QRegion region = touched(*op);
    if (region.subtracted(covered).isEmpty()) continue;
    if (!std::holds_alternative<ExtrasDrawing>(*op)) covered += region;
    kept.push_back(std::move(*op));
  }
  std::reverse(kept.begin(), kept.end());
  ops_ = std::move(kept);
  collapseAt_ = std::max(kCollapseLength, 2 * ops_.size());
}

}  // namespace holdem::ui
