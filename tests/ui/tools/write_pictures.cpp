// Writes the table pictures and every card picture as PNG files into a folder, at ratios 1, 1.5
// and 2, to look at them: `make pictures`.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdio>

#include "tests/ui/support/table_scenes.h"
#include "ui/images/background_tiles.h"
#include "ui/images/card_face.h"
#include "ui/images/picture_cache.h"
#include "ui/table/table_picture.h"

namespace {

using holdem::Stage;
using holdem::TableState;
namespace images = holdem::ui::images;

void writePictures(const QDir& out, qreal ratio) {
  const QString suffix = QString("@%1x.png").arg(ratio);
  holdem::ui::TablePicture picture(ratio);
  TableState ts = holdem::testing::tableAtStage(static_cast<int>(Stage::Showdown));
  for (int background = 0; background < images::kTileCount; ++background) {
    ts.backgroundIndex = background;
    ts.cardBackImage = background % 2 == 0 ? holdem::kCardBackEgypt : holdem::kCardBackPalmTree;
    picture.redraw(ts);
    picture.image().save(out.filePath(QString("showdown-%1").arg(background) + suffix));
  }
  ts.stage = Stage::Turn;
  picture.redraw(ts);
  picture.image().save(out.filePath("turn" + suffix));

  // Every card picture on one sheet, 14 to a row.
  constexpr int kPerRow = 14;
  constexpr int kGap = 6;
  const QSize card = images::deviceSizeOf(QSize(images::kCardWidth, images::kCardHeight), ratio);
  const int gap = static_cast<int>(kGap * ratio);
  QImage sheet(kPerRow * (card.width() + gap) + gap, 4 * (card.height() + gap) + gap,
               QImage::Format_RGB32);
  sheet.fill(qRgb(20, 90, 45));
  QPainter painter(&sheet);
  images::PictureCache cache;
  for (int i = 0; i < images::kCardPictureCount; ++i) {
    painter.drawImage(gap + (i % kPerRow) * (card.width() + gap),
                      gap + (i / kPerRow) * (card.height() + gap), cache.card(i, card));
  }
  painter.end();
  sheet.save(out.filePath("cards" + suffix));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_pictures FOLDER\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "write_pictures: cannot make %s\n", argv[1]);
    return 1;
  }
  for (const qreal ratio : {1.0, 1.5, 2.0}) writePictures(out, ratio);
  std::printf("pictures written to %s\n", argv[1]);
  return 0;
}
