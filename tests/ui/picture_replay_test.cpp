// The window paints the table by replaying the picture's operations: what it shows is, pixel for
// pixel, the picture's image placed where the view places it, with the tile around it, at every
// ratio and size; and the list stays short without changing a pixel.
#include "ui/table/picture_replay.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <string>

#include "table/seats.h"
#include "tests/ui/support/table_scenes.h"
#include "ui/images/background_tiles.h"
#include "ui/images/picture_cache.h"
#include "ui/table/table_fit.h"
#include "ui/table/table_picture.h"
#include "ui/table/table_view.h"

namespace holdem {
namespace {

using testing::tableAtStage;
using ui::TablePicture;
namespace images = ui::images;

const QRgb kUntouched = qRgb(255, 0, 255);  // what the target holds where nothing may paint

ui::TableExtras standardExtras() {
  ui::TableExtras extras;
  extras.bet = {"2", "4", "", "12", "", "1000", "8", "3"};
  extras.dealer[Master] = true;
  extras.toAct[You] = true;
  extras.toAct[Pinhead] = true;
  return extras;
}

// What the game asks of the picture, in order, through the picture or through the view.
template <typename Canvas>
void showdown(Canvas& canvas) {
  canvas.redraw(tableAtStage(static_cast<int>(Stage::Showdown)));
}

// The standard rules' extras, then cards cleared (a bet under the board's area goes with them)
// and the table drawn over what is left.
template <typename Canvas>
void clearedThenDrawn(Canvas& canvas) {
  TableState ts = tableAtStage(static_cast<int>(Stage::Turn));
  canvas.setExtras(standardExtras());
  canvas.redraw(ts);
  canvas.clearCardArea(ts, CardArea::Board);
  canvas.clearCardArea(ts, CardArea::Geek);
  ts.folded[Geek] = 1;
  ts.stage = Stage::River;
  canvas.drawTable(ts);
}

// Corner pixels alone on the wood, one card's partly off the table.
void cornersOnWood(TablePicture& picture) {
  TableState ts = tableAtStage(static_cast<int>(Stage::PreFlop));
  ts.backgroundIndex = images::Wood;
  picture.paintBackground(ts);
  picture.drawCardCorners(15, 280);
  picture.drawCardCorners(760, 420);
}

void nothing(TablePicture&) {}

struct Scene {
  const char* name;
  void (*apply)(TablePicture&);
};
const Scene kScenes[] = {
    {"showdown", showdown<TablePicture>},
    {"cleared then drawn", clearedThenDrawn<TablePicture>},
    {"corners on wood", cornersOnWood},
    {"unpainted", nothing},
};

struct Screen {
  qreal ratio;
  QSize area;     // the widget, logical pixels
  QRect exposed;  // what the paint asks for, device pixels of the widget; empty for all of it
};
// clang-format off
const Screen kScreens[] = {
    {1.0,  {800, 466},  {}},
    {1.0,  {1000, 500}, {}},                    // margins left and right
    {1.25, {800, 466},  {}},
    {1.25, {1000, 700}, {}},                    // margins above and below
    {1.5,  {900, 466},  {}},
    {2.0,  {1280, 800}, {}},
    {1.25, {1000, 700}, {150, 380, 600, 90}},   // a band across the board and the bets
    {1.5,  {900, 466},  {1000, 200, 250, 500}}, // Pinhead's cards and "to act", cut
};
// clang-format on

std::string nameOf(const Screen& s) {
  return "ratio " + std::to_string(s.ratio) + ", " + std::to_string(s.area.width()) + " x " +
         std::to_string(s.area.height());
}

// The first pixel where actual differs from expected, or "" when none does.
std::string firstDifference(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size()) return "the sizes differ";
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
      return "first at " + std::to_string(x) + ", " + std::to_string(y);
    }
  }
  return "";
}

TEST(PictureReplay, PaintsTheImageWhereTheViewPlacesItAndNothingElse) {
  for (const Screen& screen : kScreens) {
    const ui::TableFit fit = ui::fitTable(screen.area, screen.ratio);
    const QSize deviceArea = images::deviceSizeOf(screen.area, screen.ratio);
    const QRect exposed =
        screen.exposed.isEmpty() ? QRect(QPoint(0, 0), deviceArea) : screen.exposed;
    for (const Scene& scene : kScenes) {
      TablePicture picture(fit.pictureRatio());
      scene.apply(picture);

      QImage actual(deviceArea, QImage::Format_RGB32);
      actual.fill(kUntouched);
      actual.setDevicePixelRatio(screen.ratio);
      QPainter painter(&actual);
      ui::paintInDevicePixels(painter, screen.ratio);
      picture.paint(painter, fit.deviceOrigin, exposed);
      painter.end();

      QImage expected(deviceArea, QImage::Format_RGB32);
      expected.fill(kUntouched);
      const QImage image = picture.image();
      const QRect shown = QRect(fit.deviceOrigin, fit.deviceSize).intersected(exposed);
      for (int y = shown.top(); y <= shown.bottom(); ++y) {
        for (int x = shown.left(); x <= shown.right(); ++x)
          expected.setPixel(x, y, image.pixel(QPoint(x, y) - fit.deviceOrigin));
      }
      actual.setDevicePixelRatio(1.0);
      EXPECT_EQ(firstDifference(actual, expected), "") << nameOf(screen) << ", " << scene.name;
    }
  }
}

// The view itself, at the screen's ratio: the picture where the fit puts it, the margins tiled
// from the table's origin.
TEST(PictureReplay, TheViewShowsTheImageWithTheTileAround) {
  const QSize kAreas[] = {{800, 466}, {1000, 500}, {900, 700}};
  for (const QSize area : kAreas) {
    SCOPED_TRACE(std::to_string(area.width()) + " x " + std::to_string(area.height()));
    const TableState start = tableAtStage(static_cast<int>(Stage::PreFlop));
    ui::TableView view(start);
    view.resize(area);
    view.grab();  // the first frame, at the fit's ratio
    clearedThenDrawn(view);
    const QImage actual = view.grab().toImage().convertToFormat(QImage::Format_RGB32);

    const ui::TableFit& fit = view.fit();
    images::PictureCache cache;
    const QImage& tile = cache.tile(start.backgroundIndex, fit.pictureRatio());
    const QImage image = view.picture().image();
    const QRect table(fit.deviceOrigin, fit.deviceSize);
    QImage expected(actual.size(), QImage::Format_RGB32);
    const auto phase = [](int at, int period) { return ((at % period) + period) % period; };
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        const QPoint p = QPoint(x, y) - fit.deviceOrigin;
        expected.setPixel(x, y,
                          table.contains(x, y) ? image.pixel(p)
                                               : tile.pixel(phase(p.x(), tile.width()),
                                                            phase(p.y(), tile.height())));
      }
    }
    EXPECT_EQ(firstDifference(actual, expected), "");
  }
}

// A long game with no full redraw: seats cleared and the table drawn again and again.
void playWithoutRedraw(TablePicture& picture, int rounds) {
  TableState ts = tableAtStage(static_cast<int>(Stage::PreFlop));
  picture.setExtras(standardExtras());
  picture.redraw(ts);
  for (int round = 0; round < rounds; ++round) {
    const int seat = round % kSeatCount;
    ts.stage = static_cast<Stage>(static_cast<int>(Stage::PreFlop) + round % 5);
    ts.folded[static_cast<std::size_t>(seat)] ^= 1;
    picture.clearCardArea(ts, cardAreaOf(seat));
    if (round % 3 == 0) picture.clearCardArea(ts, CardArea::Board);
    picture.drawTable(ts);
  }
}

// The lists to collapse: a game short of the length that collapses on its own, at two ratios;
// and a patch of wood under Freak's bet, which shows through the bet's text.
ui::PictureOps gameWithoutRedraw(qreal ratio) {
  TablePicture picture(ratio);
  playWithoutRedraw(picture, 4);
  return picture.ops();
}

ui::PictureOps woodUnderABet() {
  TablePicture picture;
  const QSize size = images::deviceSizeOf(QSize(TablePicture::kWidth, TablePicture::kHeight), 1);
  ui::PictureOps ops;
  ops.reset(1.0, size);
  ops.fillTile(QRect(QPoint(0, 0), size), picture.pictures().tile(images::Casino, 1.0));
  ops.fillTile(QRect(34, 172, 10, 8), picture.pictures().tile(images::Wood, 1.0));
  ops.drawExtras(standardExtras());
  return ops;
}

TEST(PictureReplay, CollapsingTheListKeepsEveryPixel) {
  struct Case {
    const char* name;
    ui::PictureOps ops;
  };
  const Case cases[] = {
      {"game at ratio 1", gameWithoutRedraw(1.0)},
      {"game at ratio 1.5", gameWithoutRedraw(1.5)},
      {"wood under a bet", woodUnderABet()},
  };
  for (const Case& c : cases) {
    const auto render = [](const ui::PictureOps& ops) {
      QImage image(ops.pictureRect().size(), QImage::Format_RGB32);
      ui::replayInto(image, QPoint(0, 0), ops, ops.ops().size());
      return image;
    };
    ui::PictureOps collapsed = c.ops;
    collapsed.collapse();
    EXPECT_EQ(firstDifference(render(collapsed), render(c.ops)), "") << c.name;
  }
}

TEST(PictureReplay, AGameWithoutRedrawKeepsTheListShort) {
  constexpr std::size_t kLongestList = 256;
  TablePicture picture;
  playWithoutRedraw(picture, 500);
  EXPECT_LT(picture.ops().ops().size(), kLongestList);
}

}  // namespace
}  // namespace holdem
