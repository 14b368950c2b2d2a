#include "ui/images/shipped_cards.h"

#include <QString>

#include "ui/images/card_face.h"
#include "ui/images/card_picture.h"
#include "ui/images/shipped_pixels.h"

namespace holdem::ui::images {

namespace {

// The resource of a card picture at a whole ratio, as src/ui/CMakeLists.txt names it.
QString resourceName(int index, int ratio) {
  return QStringLiteral(":/holdem/cards/%1@%2x.rgb32").arg(index).arg(ratio);
}

}  // namespace

QImage shippedCard(int index, QSize deviceSize) {
  if (index < 0 || index >= kCardPictureCount) return {};
  const int ratio = wholeRatioOf(QSize(kCardWidth, kCardHeight), deviceSize);
  if (ratio == 0) return {};
  return readShippedPixels(resourceName(index, ratio), deviceSize);
}

QImage cardAt(int index, QSize deviceSize) {
  QImage image = shippedCard(index, deviceSize);
  return image.isNull() ? renderCardPicture(index, deviceSize) : image;
}

}  // namespace holdem::ui::images
