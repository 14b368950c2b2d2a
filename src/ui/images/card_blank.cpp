#include "ui/images/card_blank.h"

#include <QPainterPath>

#include "ui/images/card_face.h"

namespace holdem::ui::images {

namespace {

const QColor kOutline(0, 0, 0);  // the colour the table paints the corner pixels
const QColor kCardWhite(255, 255, 255);
constexpr qreal kOutlineWidth = 1.0;
// The radius of the white's corners: the white leaves out the corner pixel inside the
// table's three, so that outline and corner pixels make one round.
constexpr qreal kCornerRadius = 3.0;

}  // namespace

void paintCardBlank(QPainter& painter) {
  painter.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), kOutline);
  QPainterPath white;
  white.addRoundedRect(QRectF(kOutlineWidth, kOutlineWidth, kCardWidth - 2 * kOutlineWidth,
                              kCardHeight - 2 * kOutlineWidth),
                       kCornerRadius, kCornerRadius);
  painter.fillPath(white, kCardWhite);
}

}  // namespace holdem::ui::images
