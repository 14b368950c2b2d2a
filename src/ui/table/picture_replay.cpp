#include "ui/table/picture_replay.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace holdem::ui {

namespace {

const QRgb kCornerBlack = qRgb(0, 0, 0);  // the main window's own colour
const QRgb kUnpainted = qRgb(0, 0, 0);
const QRgb kFeltFallback = qRgb(20, 108, 52);  // the felt tile's colour, where it cannot be made

// Into an image: `rect` is in the picture's device pixels, and the target's pixel (0, 0) is the
// picture's pixel `at`. Each cuts to the target.

void fillSolid(QImage& target, QPoint at, const QRect& rect, QRgb colour) {
  const QRect r = rect.translated(-at).intersected(target.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
    std::fill(line + r.left(), line + r.right() + 1, colour);
  }
}

// Copies source with its top-left pixel at the picture's pixel `to`, cut to `area`.
void blit(QImage& target, QPoint at, const QImage& source, QPoint to, const QRect& area) {
  const QRect r =
      QRect(to, source.size()).intersected(area).translated(-at).intersected(target.rect());
  if (r.isEmpty()) return;
  const QPoint from = to - at;
  const auto bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y - from.y()));
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
    std::memcpy(line + r.left(), row + (r.left() - from.x()), bytes);
  }
}

// Fills rect with tile repeating from the picture's origin; with the felt's colour when the
// tile could not be made.
void fillTiled(QImage& target, QPoint at, const QImage& tile, const QRect& rect) {
  if (tile.isNull()) return fillSolid(target, at, rect, kFeltFallback);
  const QRect r = rect.translated(-at).intersected(target.rect());
  const int tw = tile.width();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* row =
        reinterpret_cast<const QRgb*>(tile.constScanLine((y + at.y()) % tile.height()));
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
    int x = r.left();
    while (x <= r.right()) {
      const int from = (x + at.x()) % tw;
      const int run = std::min(tw - from, r.right() + 1 - x);
      std::memcpy(line + x, row + from, static_cast<std::size_t>(run) * sizeof(QRgb));
      x += run;
    }
  }
}

// The marks that may touch area, in drawing order.
std::vector<ExtraMark> marksWithin(const ExtrasDrawing& drawing, const QRect& area) {
  std::vector<ExtraMark> marks;
  for (std::size_t i = 0; i < drawing.reach.size(); ++i) {
    if (drawing.reach[i].intersects(area)) marks.push_back((*drawing.marks)[i]);
  }
  return marks;
}

// Onto a painter in device pixels: `rect` is in the picture's device pixels, already cut to
// what needs painting, and the picture's pixel (0, 0) is the painter's `origin`.

void tileOnto(QPainter& painter, QPoint origin, const QImage& tile, const QRect& rect) {
  if (tile.isNull()) return painter.fillRect(rect.translated(origin), QColor(kFeltFallback));
  const int tw = tile.width();
  const int th = tile.height();
  for (int y = rect.top() - rect.top() % th; y <= rect.bottom(); y += th) {
    for (int x = rect.left() - rect.left() % tw; x <= rect.right(); x += tw) {
      const QRect cell = QRect(x, y, tw, th).intersected(rect);
      painter.drawImage(origin + cell.topLeft(), tile, cell.translated(-x, -y));
    }
  }
}

bool coversPicture(const PictureOps& ops) {
  if (ops.ops().empty()) return false;
  const auto* fill = std::get_if<TileFill>(&ops.ops().front());
  return fill != nullptr && fill->rect.contains(ops.pictureRect());
}

}  // namespace

void replayInto(QImage& target, QPoint at, const PictureOps& ops, std::size_t count) {
  target.fill(kUnpainted);
  const QRect area = QRect(at, target.size()).intersected(ops.pictureRect());
  for (std::size_t i = 0; i < count; ++i) {
    const PictureOp& op = ops.ops()[i];
    if (const auto* fill = std::get_if<TileFill>(&op)) {
      fillTiled(target, at, fill->tile, fill->rect.intersected(area));
    } else if (const auto* card = std::get_if<CardImage>(&op)) {
      blit(target, at, card->picture, card->at, area);
    } else if (const auto* corners = std::get_if<CardCorners>(&op)) {
      for (const QRect& r : cornerRects(corners->card, ops.ratio()))
        fillSolid(target, at, r.intersected(area), kCornerBlack);
    } else if (const auto* drawing = std::get_if<ExtrasDrawing>(&op)) {
      const std::vector<ExtraMark> marks = marksWithin(*drawing, area);
      if (marks.empty()) continue;
      // In the table's logical pixels, scaled by the picture's ratio and moved by whole pixels.
      QPainter painter(&target);
      const qreal r = ops.ratio();
      painter.setWorldTransform(QTransform(r, 0, 0, r, -at.x(), -at.y()));
      drawMarks(painter, marks);
    }
  }
}

void replayOnto(QPainter& painter, QPoint origin, const QRect& exposed, const PictureOps& ops) {
  const QRect area = exposed.translated(-origin).intersected(ops.pictureRect());
  if (area.isEmpty()) return;
  if (!coversPicture(ops)) painter.fillRect(area.translated(origin), QColor(kUnpainted));
  const std::vector<PictureOp>& list = ops.ops();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const PictureOp& op = list[i];
    if (const auto* fill = std::get_if<TileFill>(&op)) {
      const QRect r = fill->rect.intersected(area);
      if (!r.isEmpty()) tileOnto(painter, origin, fill->tile, r);
    } else if (const auto* card = std::get_if<CardImage>(&op)) {
      const QRect r = QRect(card->at, card->picture.size()).intersected(area);
      if (!r.isEmpty())
        painter.drawImage(origin + r.topLeft(), card->picture, r.translated(-card->at));
    } else if (const auto* corners = std::get_if<CardCorners>(&op)) {
      for (const QRect& corner : cornerRects(corners->card, ops.ratio())) {
        const QRect r = corner.intersected(area);
        if (!r.isEmpty()) painter.fillRect(r.translated(origin), QColor(kCornerBlack));
      }
    } else if (const auto* drawing = std::get_if<ExtrasDrawing>(&op)) {
      // Text and discs blend with what is under them: each mark is drawn into a small image
      // of the picture so far, exactly as into the whole picture, and copied over.
      for (const QRect& reach : drawing->reach) {
        const QRect r = reach.intersected(area);
        if (r.isEmpty()) continue;
        QImage patch(r.size(), QImage::Format_RGB32);
        if (patch.isNull()) continue;
        replayInto(patch, r.topLeft(), ops, i + 1);
        painter.drawImage(origin + r.topLeft(), patch);
      }
    }
  }
}

void paintInDevicePixels(QPainter& painter, qreal devicePixelRatio) {
  // 1 / ratio x ratio rounds to 1 for the usual ratios; for the others, a neighbour of 1 / ratio
  // does.
  qreal scale = 1.0 / devicePixelRatio;
  for (const qreal toward : {2.0, 0.0}) {
    if (scale * devicePixelRatio == 1.0) break;
    const qreal next = std::nextafter(1.0 / devicePixelRatio, toward);
    if (next * devicePixelRatio == 1.0) scale = next;
  }
  painter.setWorldTransform(QTransform::fromScale(scale, scale));
}

}  // namespace holdem::ui
