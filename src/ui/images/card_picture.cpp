#include "ui/images/card_picture.h"

#include <QPainter>

#include "table/card.h"
#include "ui/images/card_backs.h"
#include "ui/images/card_face.h"

namespace holdem::ui::images {

QImage renderCardPicture(int index, QSize deviceSize) {
  QImage image(deviceSize, QImage::Format_RGB32);
  if (image.isNull()) return image;  // too large for memory: the card is not drawn
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(static_cast<qreal>(deviceSize.width()) / kCardWidth,
                static_cast<qreal>(deviceSize.height()) / kCardHeight);
  if (index < kFaceCount) {
    paintFace(painter, index / kRankCount, index % kRankCount);
  } else if (index == kCardBackEgypt) {
    paintEgyptBack(painter);
  } else {
    paintPalmTreeBack(painter);
  }
  return image;
}

}  // namespace holdem::ui::images
