#pragma once
// The card pictures shipped in the program's resources: painted at build time by
// renderCardPicture (src/ui/generate/card_pixels.cpp) at the whole device pixel ratios the build
// lists (HOLDEM_SHIPPED_CARD_RATIOS in src/ui/CMakeLists.txt), so that the first frame only
// reads them.
#include <QImage>
#include <QSize>

namespace holdem::ui::images {

// The shipped card picture index of exactly deviceSize pixels; a null image when that size is not
// shipped or the index is outside 0-53.
QImage shippedCard(int index, QSize deviceSize);

// Card picture index (in 0-53) at deviceSize: the shipped one when there is one, else painted now
// by renderCardPicture.
QImage cardAt(int index, QSize deviceSize);

}  // namespace holdem::ui::images
