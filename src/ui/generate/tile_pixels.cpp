// Writes one background tile at build time, so that the program reads it instead of computing
// it on its first frame: the tile index and a whole device pixel ratio give the pixels that
// renderTile computes for that ratio, written as the raw 32-bit pixels of its rows, top first.
// A QImage needs no QGuiApplication, so this runs where no display is.
#include <QImage>
#include <QString>
#include <cstdio>

#include "ui/generate/raw_rows.h"
#include "ui/images/background_tiles.h"

int main(int argc, char** argv) {
  using namespace holdem::ui::images;
  bool tileRead = false;
  bool ratioRead = false;
  const int tile = argc == 4 ? QString(argv[1]).toInt(&tileRead) : 0;
  const int ratio = argc == 4 ? QString(argv[2]).toInt(&ratioRead) : 0;
  if (!tileRead || !ratioRead || tile < 0 || tile >= kTileCount || ratio < 1) {
    std::fprintf(stderr, "usage: tile_pixels TILE RATIO OUTPUT (TILE 0-%d, RATIO 1 or more)\n",
                 kTileCount - 1);
    return 2;
  }
  const QImage image = renderTile(tile, tileLogicalSize(tile) * ratio);
  if (!holdem::ui::generate::writeRawRows(image, argv[3])) {
    std::fprintf(stderr, "tile_pixels: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
