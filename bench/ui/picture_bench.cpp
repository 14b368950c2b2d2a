// The table picture: a full redraw rendered as an image at ratio 1 and 2, one drawTable, the
// replay of a table onto the window at every paint, and the first-time cost of drawing the
// pictures (each face, back and tile as first needed), and of reading a shipped tile.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <cstdlib>
#include <string>

#include "table/card.h"
#include "table/seats.h"
#include "ui/images/background_tiles.h"
#include "ui/images/card_face.h"
#include "ui/images/picture_cache.h"
#include "ui/images/shipped_tiles.h"
#include "ui/table/picture_replay.h"
#include "ui/table/table_extras.h"
#include "ui/table/table_fit.h"
#include "ui/table/table_margins.h"
#include "ui/table/table_picture.h"

namespace holdem {
namespace {

constexpr int kCash = 1000;
constexpr int kShowdown = 5;
constexpr int kRatioScale = 100;  // benchmark arguments carry the ratio in hundredths

qreal ratioOf(const benchmark::State& state) {
  return static_cast<qreal>(state.range(0)) / kRatioScale;
}

// A showdown with every seat in: the most cards a redraw ever draws.
TableState showdownTable(int backgroundIndex) {
  TableState ts;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    ts.cash[static_cast<std::size_t>(seat)] = kCash;
    for (int k = 0; k < 2; ++k) {
      const int n = seat * 2 + k;
      ts.hole[static_cast<std::size_t>(seat)][static_cast<std::size_t>(k)] =
          Card{n % kSuitCount, n % kRankCount};
    }
  }
  for (int i = 0; i < kBoardCardCount; ++i) {
    ts.board[static_cast<std::size_t>(i)] = Card{i % kSuitCount, kRankAce - i};
  }
  ts.stage = Stage::Showdown;
  ts.cardBackImage = kCardBackEgypt;
  ts.backgroundIndex = backgroundIndex;
  return ts;
}

// The standard rules' extras at their fullest: every seat's bet, the dealer button and a turn.
ui::TableExtras fullExtras() {
  ui::TableExtras extras;
  for (int seat = 0; seat < kSeatCount; ++seat)
    extras.bet[static_cast<std::size_t>(seat)] = std::to_string(seat * 4 + 2);
  extras.dealer[Master] = true;
  extras.toAct[You] = true;
  return extras;
}

// What a paint of the window costs: a full table of dealt cards with extras replayed onto a
// frame of the table's size, in device pixels, as the view paints it.
void BM_Replay(benchmark::State& state) {
  const qreal ratio = ratioOf(state);
  ui::TablePicture picture(ratio);
  picture.setExtras(fullExtras());
  picture.redraw(showdownTable(ui::images::Casino));
  QImage frame(picture.ops().pictureRect().size(), QImage::Format_RGB32);
  frame.setDevicePixelRatio(ratio);
  for (auto _ : state) {
    QPainter painter(&frame);
    ui::paintInDevicePixels(painter, ratio);
    picture.paint(painter, QPoint(0, 0), frame.rect());
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_Replay)->ArgName("ratio%")->Arg(100)->Arg(125)->Arg(150)->Arg(200)->Unit(
    benchmark::kMicrosecond);

// The same table rendered into a new image, as the tests and the pictures tool ask for it.
void BM_ImageOnDemand(benchmark::State& state) {
  ui::TablePicture picture(ratioOf(state));
  picture.setExtras(fullExtras());
  picture.redraw(showdownTable(ui::images::Casino));
  for (auto _ : state) benchmark::DoNotOptimize(picture.image().constBits());
}
BENCHMARK(BM_ImageOnDemand)->ArgName("ratio%")->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// A full repaint with every picture already drawn once, rendered as an image.
void BM_Redraw(benchmark::State& state) {
  ui::TablePicture picture(ratioOf(state));
  const TableState ts = showdownTable(static_cast<int>(state.range(1)));
  picture.redraw(ts);
  for (auto _ : state) {
    picture.redraw(ts);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
}
BENCHMARK(BM_Redraw)
    ->ArgNames({"ratio%", "backgroundList"})
    ->Args({100, ui::images::Casino})
    ->Args({200, ui::images::Casino})
    ->Args({100, ui::images::Wood})
    ->Args({200, ui::images::Wood});

void BM_DrawTable(benchmark::State& state) {
  ui::TablePicture picture(ratioOf(state));
  const TableState ts = showdownTable(ui::images::Casino);
  picture.redraw(ts);
  for (auto _ : state) {
    picture.drawTable(ts);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
}
BENCHMARK(BM_DrawTable)->ArgName("ratio%")->Arg(100)->Arg(200);

// What the first frame costs from nothing: the tile, the user's two faces and the back drawn
// for the first time, then the first redraw (the start-up deal at stage 1).
void BM_FirstFrame(benchmark::State& state) {
  TableState ts = showdownTable(static_cast<int>(state.range(1)));
  ts.stage = Stage::PreFlop;
  for (auto _ : state) {
    ui::TablePicture picture(ratioOf(state));
    picture.redraw(ts);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
}
BENCHMARK(BM_FirstFrame)
    ->ArgNames({"ratio%", "backgroundList"})
    ->Args({100, ui::images::Casino})
    ->Args({200, ui::images::Casino})
    ->Args({100, ui::images::Bricks})
    ->Args({100, ui::images::Navy})
    ->Args({200, ui::images::Navy})
    ->Args({100, ui::images::Wood})
    ->Args({200, ui::images::Wood})
    ->Unit(benchmark::kMillisecond);

// Drawing one card picture for the first time: a number card, a court card, the two backs.
void BM_FirstCardPicture(benchmark::State& state) {
  const QSize size = ui::images::deviceSizeOf(
      QSize(ui::images::kCardWidth, ui::images::kCardHeight), ratioOf(state));
  const int index = static_cast<int>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(ui::images::renderCardPicture(index, size));
}
BENCHMARK(BM_FirstCardPicture)
    ->ArgNames({"ratio%", "picture"})
    ->Args({100, 8})
    ->Args({200, 8})
    ->Args({100, 11})
    ->Args({200, 11})
    ->Args({100, kCardBackEgypt})
    ->Args({200, kCardBackEgypt})
    ->Args({100, kCardBackPalmTree})
    ->Args({200, kCardBackPalmTree})
    ->Unit(benchmark::kMicrosecond);

// All 54 card pictures at once, what drawing them up front would cost.
void BM_AllCardPictures(benchmark::State& state) {
  const QSize size = ui::images::deviceSizeOf(
      QSize(ui::images::kCardWidth, ui::images::kCardHeight), ratioOf(state));
  for (auto _ : state) {
    ui::images::PictureCache cache;
    for (int i = 0; i < ui::images::kCardPictureCount; ++i) {
      benchmark::DoNotOptimize(cache.card(i, size).constBits());
    }
  }
}
BENCHMARK(BM_AllCardPictures)->ArgName("ratio%")->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_FirstTile(benchmark::State& state) {
  const int tile = static_cast<int>(state.range(1));
  const QSize size = ui::images::deviceSizeOf(ui::images::tileLogicalSize(tile), ratioOf(state));
  for (auto _ : state) benchmark::DoNotOptimize(ui::images::renderTile(tile, size));
}
BENCHMARK(BM_FirstTile)
    ->ArgNames({"ratio%", "tile"})
    ->ArgsProduct({{100, 200},
                   {ui::images::Casino, ui::images::Bricks, ui::images::Navy, ui::images::Wood}})
    ->Unit(benchmark::kMillisecond);

// Reading a tile shipped at build time instead: rcc's decompression and one copy.
void BM_ShippedTile(benchmark::State& state) {
  const int tile = static_cast<int>(state.range(1));
  const QSize size = ui::images::deviceSizeOf(ui::images::tileLogicalSize(tile), ratioOf(state));
  for (auto _ : state) benchmark::DoNotOptimize(ui::images::shippedTile(tile, size));
}
BENCHMARK(BM_ShippedTile)
    ->ArgNames({"ratio%", "tile"})
    ->ArgsProduct({{100, 200},
                   {ui::images::Casino, ui::images::Bricks, ui::images::Navy, ui::images::Wood}})
    ->Unit(benchmark::kMicrosecond);

// A whole repaint of a full-screen 3840 x 2160 table: the picture redrawn at its real size
// (scale 2160 / 466 at ratio 1) and replayed onto a screen-sized frame with the tile at the sides.
void BM_FullScreen4K(benchmark::State& state) {
  const ui::TableFit fit = ui::fitTable(QSize(3840, 2160), 1.0);
  ui::TablePicture picture(fit.pictureRatio());
  const TableState ts = showdownTable(ui::images::Casino);
  picture.redraw(ts);
  QImage screen(3840, 2160, QImage::Format_RGB32);
  // The window keeps the margins' tile as a pixmap, made once.
  const QPixmap pixmap =
      QPixmap::fromImage(picture.pictures().tile(ui::images::Casino, fit.pictureRatio()));
  for (auto _ : state) {
    picture.redraw(ts);
    QPainter painter(&screen);
    for (const QRect& margin :
         ui::tableMargins(screen.rect(), QRect(fit.deviceOrigin, fit.deviceSize)))
      painter.drawTiledPixmap(margin, pixmap);
    picture.paint(painter, fit.deviceOrigin, screen.rect());
    painter.end();
    benchmark::DoNotOptimize(screen.constBits());
  }
}
BENCHMARK(BM_FullScreen4K)->Unit(benchmark::kMillisecond);

void BM_Redraw4KOnly(benchmark::State& state) {
  const ui::TableFit fit = ui::fitTable(QSize(3840, 2160), 1.0);
  ui::TablePicture picture(fit.pictureRatio());
  const TableState ts = showdownTable(ui::images::Casino);
  picture.redraw(ts);
  for (auto _ : state) {
    picture.redraw(ts);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
}
BENCHMARK(BM_Redraw4KOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdem

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
