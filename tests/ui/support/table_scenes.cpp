#include "tests/ui/support/table_scenes.h"

#include <algorithm>

#include "table/card.h"
#include "table/seats.h"
#include "ui/images/background_tiles.h"
#include "ui/images/card_face.h"
#include "ui/table/seat_layout.h"

namespace holdem::testing {

namespace {
constexpr int kCash = 1000;
constexpr int kCornerZone = 2;   // corner pixels lie within two logical pixels of each corner
constexpr int kBoardLeft = 230;  // where the window draws the board, written out
constexpr int kBoardTop = 250;
constexpr int kBoardStep = 40;

// Picture index i of the deck, spread so that suits and ranks vary from seat to seat.
Card cardNumber(int n) {
  constexpr int kSpread = 7;  // coprime with 52: the first 21 are distinct
  const int index = (n * kSpread) % kDeckSize;
  return Card{index / kRankCount, index % kRankCount};
}

bool inCornerZone(int x, int y) {
  const bool nearX = x < kCornerZone || x >= ui::images::kCardWidth - kCornerZone;
  const bool nearY = y < kCornerZone || y >= ui::images::kCardHeight - kCornerZone;
  return nearX && nearY;
}
}  // namespace

Card holeCardOf(int seat, int k) { return cardNumber(seat * 2 + k); }
Card boardCardOf(int i) { return cardNumber(kSeatCount * 2 + i); }

TableState tableAtStage(int stage) {
  TableState ts;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    ts.cash[static_cast<std::size_t>(seat)] = kCash;
    for (int k = 0; k < kHoleCardCount; ++k)
      ts.hole[static_cast<std::size_t>(seat)][static_cast<std::size_t>(k)] = holeCardOf(seat, k);
  }
  for (int i = 0; i < kBoardCardCount; ++i) ts.board[static_cast<std::size_t>(i)] = boardCardOf(i);
  ts.stage = static_cast<Stage>(stage);
  ts.cardBackImage = kCardBackEgypt;
  ts.backgroundIndex = ui::images::Casino;
  return ts;
}

QPoint holeCardCorner(int seat, int k) {
  const ui::CardPosition& c = ui::kSeatLayout[static_cast<std::size_t>(seat)].cards;
  return QPoint(c.x0 + c.dx * k, c.y0 + c.dy * k);
}

QPoint boardCardCorner(int i) { return QPoint(kBoardLeft + kBoardStep * i, kBoardTop); }

bool showsTile(ui::TablePicture& picture, const QRect& logical, int backgroundIndex) {
  const QImage& tile = picture.pictures().tile(backgroundIndex, picture.devicePixelRatio());
  const QImage& image = picture.image();
  const QRect r = picture.deviceRect(logical).intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (image.pixel(x, y) != tile.pixel(x % tile.width(), y % tile.height())) return false;
    }
  }
  return true;
}

bool showsCard(ui::TablePicture& picture, QPoint at, int pictureIndex, int visibleWidth) {
  const QImage& image = picture.image();
  const QRect card =
      picture.deviceRect(QRect(at.x(), at.y(), ui::images::kCardWidth, ui::images::kCardHeight));
  const QImage& expected = picture.pictures().card(pictureIndex, card.size());
  for (int ly = 0; ly < ui::images::kCardHeight; ++ly) {
    for (int lx = 0; lx < visibleWidth; ++lx) {
      if (inCornerZone(lx, ly)) continue;
      const QRect device = picture.deviceRect(QRect(at.x() + lx, at.y() + ly, 1, 1));
      for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
          if (!image.rect().contains(x, y)) continue;
          if (image.pixel(x, y) != expected.pixel(x - card.left(), y - card.top())) return false;
        }
      }
    }
  }
  return true;
}

QRect cardRect(QPoint at) {
  return QRect(at, QSize(ui::images::kCardWidth, ui::images::kCardHeight));
}

bool cornersAreBlack(const ui::TablePicture& picture, QPoint at, const std::vector<QRect>& later) {
  constexpr int kRight = ui::images::kCardWidth - 1;
  constexpr int kBottom = ui::images::kCardHeight - 1;
  constexpr QPoint kPixels[] = {{0, 0},
                                {1, 0},
                                {0, 1},
                                {kRight, 0},
                                {kRight - 1, 0},
                                {kRight, 1},
                                {0, kBottom},
                                {1, kBottom},
                                {0, kBottom - 1},
                                {kRight, kBottom},
                                {kRight - 1, kBottom},
                                {kRight, kBottom - 1}};
  const QImage& image = picture.image();
  for (const QPoint offset : kPixels) {
    const auto covered = [&](const QRect& r) { return r.contains(at + offset); };
    if (std::any_of(later.begin(), later.end(), covered)) continue;
    const QRect device = picture.deviceRect(QRect(at + offset, QSize(1, 1)));
    if (device.isEmpty()) return false;
    for (int y = device.top(); y <= device.bottom(); ++y) {
      for (int x = device.left(); x <= device.right(); ++x) {
        if (image.pixel(x, y) != qRgb(0, 0, 0)) return false;
      }
    }
  }
  return true;
}

}  // namespace holdem::testing
