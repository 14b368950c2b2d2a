#pragma once
// The table picture: a back buffer of the window's table area, kept at the screen's device pixel
// ratio. drawTable and clearCardArea paint into it at once; the window only copies it out.
#include <QImage>
#include <QRect>
#include <optional>

#include "desktop.h"
#include "table/table_state.h"
#include "ui/images/picture_cache.h"
#include "ui/table/table_extras.h"

namespace holdem::ui {

class TablePicture {
public:
  static constexpr int kWidth = 800;  // the table area, in logical pixels
  static constexpr int kHeight = 466;

  explicit TablePicture(qreal devicePixelRatio = 1.0);

  // Re-creates the buffer at a new ratio; the caller repaints it with redraw. A buffer too large
  // for memory is made at ratio 1 instead, and the picture is scaled where it is shown.
  void setDevicePixelRatio(qreal devicePixelRatio);
  qreal devicePixelRatio() const;  // the ratio asked for
  // The buffer: kWidth x kHeight logical pixels, its devicePixelRatio set.
  const QImage& image() const;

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

  qreal ratio_ = 1.0;       // the buffer's ratio
  qreal askedRatio_ = 1.0;  // the ratio asked for: ratio_ unless memory ran short
  QImage buffer_;
  images::PictureCache pictures_;
  // The background of the last paintBackground: the pattern clearCardArea fills with.
  std::optional<int> fillBackground_;
  TableExtras extras_;
};

}  // namespace holdem::ui
