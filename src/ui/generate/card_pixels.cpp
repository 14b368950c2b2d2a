// Writes one card picture at build time, so that the program reads it instead of painting it on
// its first frame: the picture index and a whole device pixel ratio give the pixels that
// renderCardPicture paints at that ratio, written as the raw 32-bit pixels of its rows, top first.
// Painting paths into a QImage needs no QGuiApplication, so this runs where no display is.
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdio>

#include "ui/generate/raw_rows.h"
#include "ui/images/card_face.h"
#include "ui/images/card_picture.h"

int main(int argc, char** argv) {
  using namespace holdem::ui::images;
  bool indexRead = false;
  bool ratioRead = false;
  const int index = argc == 4 ? QString(argv[1]).toInt(&indexRead) : 0;
  const int ratio = argc == 4 ? QString(argv[2]).toInt(&ratioRead) : 0;
  if (!indexRead || !ratioRead || index < 0 || index >= kCardPictureCount || ratio < 1) {
    std::fprintf(stderr, "usage: card_pixels INDEX RATIO OUTPUT (INDEX 0-%d, RATIO 1 or more)\n",
                 kCardPictureCount - 1);
    return 2;
  }
  const QImage image = renderCardPicture(index, QSize(kCardWidth, kCardHeight) * ratio);
  if (!holdem::ui::generate::writeRawRows(image, argv[3])) {
    std::fprintf(stderr, "card_pixels: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
