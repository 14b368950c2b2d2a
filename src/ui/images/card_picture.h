#pragma once
// One card picture painted whole at a device size: a face or one of the two backs, from the
// painting code of the card faces and backs (src/ui/images/card_face.h, card_backs.h).
#include <QImage>
#include <QSize>

namespace holdem::ui::images {

constexpr int kFaceCount = 52;
constexpr int kCardPictureCount = 54;  // the faces, then the backs "Egypt" and "Palm tree"

// Paints card picture index (0-51 faces, 52 Egypt, 53 Palm tree) at exactly deviceSize pixels.
// The caller passes an index in 0-53.
QImage renderCardPicture(int index, QSize deviceSize);

}  // namespace holdem::ui::images
