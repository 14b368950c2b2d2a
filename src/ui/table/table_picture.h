#pragma once
// The table picture: what has been drawn on the window's table area, kept as a display list at
// the screen's device pixel ratio rather than as pixels. drawTable and clearCardArea add to it;
// the window replays it at every paint, and image() renders it on demand.
#include <QImage>
#include <QRect>
#include <optional>

#include "desktop.h"
#include "table/table_state.h"
#include "ui/images/picture_cache.h"
#include "ui/table/picture_ops.h"
#include "ui/table/table_extras.h"

class QPainter;

namespace holdem::ui {

class TablePicture {
public:
  static constexpr int kWidth = 800;  // the table area, in logical pixels
  static constexpr int kHeight = 466;

  explicit TablePicture(qreal devicePixelRatio = 1.0);

  // Starts an unpainted picture at a new ratio; the caller repaints it with redraw. A picture too
  // large for memory as an image is drawn at ratio 1 instead, and scaled where it is shown.
  void setDevicePixelRatio(qreal devicePixelRatio);
  qreal devicePixelRatio() const;  // the ratio asked for
  // The picture rendered into a new image: kWidth x kHeight logical pixels, its devicePixelRatio
  // set.
  QImage image() const;
  // Paints the picture onto painter, which draws in device pixels (paintInDevicePixels), with
  // its top-left pixel at origin; only the device rectangle `exposed` needs painting.
  void paint(QPainter& painter, QPoint origin, const QRect& exposed) const;
  // What the picture holds: the operations since the last full background.
  const PictureOps& ops() const { return ops_; }

  void paintBackground(const TableState& ts);
  void drawTable(const TableState& ts);  // the game has set uncontested
  void drawCardCorners(int x, int y);
  void clearCardArea(const TableState& ts, CardArea area);
  void redraw(const TableState& ts);  // paintBackground, drawTable, then the extras

  // What redraw draws over the cards from now on; none by default.
  void setExtras(const TableExtras& extras);
  const TableExtras& extras() const { return extras_; }

  // The device pixels that a logical rectangle of the table covers. Neighbouring logical
  // rectangles map to neighbouring device rectangles, with no gap and no overlap.
  QRect deviceRect(const QRect& logical) const;
  // The pictures at this ratio, drawn on first use.
  images::PictureCache& pictures();

private:
  void drawCard(int pictureIndex, int x, int y);
  void fillWithTile(const QRect& logical, int backgroundIndex);

  qreal ratio_ = 1.0;       // the picture's ratio
  qreal askedRatio_ = 1.0;  // the ratio asked for: ratio_ unless memory ran short
  PictureOps ops_;
  images::PictureCache pictures_;
  // The background of the last paintBackground: the pattern clearCardArea fills with.
  std::optional<int> fillBackground_;
  TableExtras extras_;
};

}  // namespace holdem::ui
