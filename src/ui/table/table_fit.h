#pragma once
// How the 800 x 466 table fits a widget of any size: one scale for the picture and every
// control on it, the table centred, and the space left at the sides for the background tile.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace holdem::ui {

struct TableFit {
  qreal scale = 1.0;    // logical table pixels -> widget pixels; never below 1
  QPoint deviceOrigin;  // the table's top-left corner, in device pixels of the widget
  QSize deviceSize;     // the table picture, in device pixels
  qreal devicePixelRatio = 1.0;

  // The picture's own ratio: scale x the screen's device pixel ratio.
  qreal pictureRatio() const { return scale * devicePixelRatio; }
  // The table's top-left corner in the widget's logical pixels.
  QPointF origin() const;
  // The widget rectangle of a rectangle of the table, its edges rounded one by one, so that
  // neighbours stay neighbours.
  QRect toWidget(const QRect& logical) const;
  // A rectangle inside a control of the table: scaled, not moved.
  QRect scaled(const QRect& logical) const;

  friend bool operator==(const TableFit&, const TableFit&) = default;
};

// The largest table that fits `area` (logical pixels) at ratio, centred on whole device pixels.
TableFit fitTable(QSize area, qreal devicePixelRatio);

}  // namespace holdem::ui
