#include "ui/table/table_picture.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "table/card.h"
#include "ui/images/background_tiles.h"
#include "ui/images/card_face.h"
#include "ui/table/seat_layout.h"

namespace holdem::ui {

namespace {

const QRgb kCornerBlack = qRgb(0, 0, 0);  // the main window's own colour
const QRgb kUnpainted = qRgb(0, 0, 0);
const QRgb kFeltFallback = qRgb(20, 108, 52);  // the felt tile's colour, where it cannot be made

// The twelve corner pixels of a card, as offsets from its top-left corner, in drawing order.
constexpr int kRight = images::kCardWidth - 1;    // 70
constexpr int kBottom = images::kCardHeight - 1;  // 95
struct Offset {
  int dx, dy;
};
constexpr std::array<Offset, 12> kCornerPixels{{
    {0, 0},
    {kRight, 0},
    {0, kBottom},
    {kRight, kBottom},  // outermost
    {1, 0},
    {0, 1},
    {kRight - 1, 0},
    {kRight, 1},  // along the top
    {0, kBottom - 1},
    {1, kBottom},
    {kRight, kBottom - 1},
    {kRight - 1, kBottom},  // the bottom
}};

// The picture indexes come from holdem.ini as any 32-bit value; the table draws only pictures
// it has. A back other than the two backs draws the Egypt back, so that no face shows face down.
int backPicture(int cardBackImage) {
  return cardBackImage == kCardBackPalmTree ? kCardBackPalmTree : kCardBackEgypt;
}

// A background outside the four tiles draws the felt, "Casino".
int backgroundTile(int backgroundIndex) { return images::tileFor(backgroundIndex); }

int toDevice(int logical, qreal ratio) { return static_cast<int>(std::lround(logical * ratio)); }

void fillSolid(QImage& target, const QRect& rect, QRgb colour) {
  const QRect r = rect.intersected(target.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
    std::fill(line + r.left(), line + r.right() + 1, colour);
  }
}

// Copies source onto target with its top-left pixel at `at`, cut to the target.
void blit(QImage& target, const QImage& source, QPoint at) {
  const QRect r = QRect(at, source.size()).intersected(target.rect());
  if (r.isEmpty()) return;
  const auto bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y - at.y()));
    auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
    std::memcpy(to + r.left(), from + (r.left() - at.x()), bytes);
  }
}

// Fills rect with tile repeating from the target's origin (0, 0); with the felt's colour when
// the tile could not be made.
void fillTiled(QImage& target, const QImage& tile, const QRect& rect) {
  if (tile.isNull()) return fillSolid(target, rect, kFeltFallback);
  const QRect r = rect.intersected(target.rect());
  const int tw = tile.width();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(tile.constScanLine(y % tile.height()));
    auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
    int x = r.left();
    while (x <= r.right()) {
      const int from = x % tw;
      const int run = std::min(tw - from, r.right() + 1 - x);
      std::memcpy(to + x, row + from, static_cast<std::size_t>(run) * sizeof(QRgb));
      x += run;
    }
  }
}

}  // namespace

TablePicture::TablePicture(qreal devicePixelRatio) { setDevicePixelRatio(devicePixelRatio); }

void TablePicture::setDevicePixelRatio(qreal devicePixelRatio) {
  askedRatio_ = ratio_ = devicePixelRatio;
  buffer_ = QImage(images::deviceSizeOf(QSize(kWidth, kHeight), ratio_), QImage::Format_RGB32);
  if (buffer_.isNull()) {
    // Too large for memory: the picture is drawn at ratio 1, and scaled where it is shown.
    qWarning("holdem: no memory for the table picture at ratio %g; it is drawn at ratio 1",
             devicePixelRatio);
    ratio_ = 1.0;
    buffer_ = QImage(QSize(kWidth, kHeight), QImage::Format_RGB32);
  }
  buffer_.setDevicePixelRatio(ratio_);
  buffer_.fill(kUnpainted);
  // Pictures of another ratio are never drawn again.
  pictures_.clear();
}

qreal TablePicture::devicePixelRatio() const { return askedRatio_; }

const QImage& TablePicture::image() const { return buffer_; }

images::PictureCache& TablePicture::pictures() { return pictures_; }

QRect TablePicture::deviceRect(const QRect& logical) const {
  const int left = toDevice(logical.left(), ratio_);
  const int top = toDevice(logical.top(), ratio_);
  const int right = toDevice(logical.left() + logical.width(), ratio_);
  const int bottom = toDevice(logical.top() + logical.height(), ratio_);
  return QRect(left, top, right - left, bottom - top);
}

void TablePicture::fillWithTile(const QRect& logical, int backgroundIndex) {
  fillTiled(buffer_, pictures_.tile(backgroundTile(backgroundIndex), ratio_), deviceRect(logical));
}

void TablePicture::paintBackground(const TableState& ts) {
  fillBackground_ = ts.backgroundIndex;
  fillWithTile(QRect(0, 0, kWidth, kHeight), ts.backgroundIndex);
}

void TablePicture::clearCardArea(const TableState& ts, CardArea area) {
  const Rect a = cardAreaRect(area);
  fillWithTile(QRect(a.left, a.top, a.width(), a.height()),
               fillBackground_.value_or(ts.backgroundIndex));
}

void TablePicture::drawCard(int pictureIndex, int x, int y) {
  const QRect target = deviceRect(QRect(x, y, images::kCardWidth, images::kCardHeight));
  const QImage& picture = pictures_.card(pictureIndex, target.size());
  if (!picture.isNull()) blit(buffer_, picture, target.topLeft());
}

void TablePicture::drawCardCorners(int x, int y) {
  for (const Offset& o : kCornerPixels) {
    fillSolid(buffer_, deviceRect(QRect(x + o.dx, y + o.dy, 1, 1)), kCornerBlack);
  }
}

void TablePicture::drawTable(const TableState& ts) {
  // The opponents show their faces only at a contested showdown.
  const bool opponentsFaceUp = ts.stage == Stage::Showdown && ts.uncontested == 0;

  // All first cards, then all second cards, seat by seat in ring order.
  for (int k = 0; k < kHoleCardCount; ++k) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (!isActive(ts, seat)) continue;
      const CardPosition& at = kSeatLayout[static_cast<std::size_t>(seat)].cards;
      const int x = at.x0 + at.dx * k;
      const int y = at.y0 + at.dy * k;
      const bool faceUp = seat == You || opponentsFaceUp;
      const Card card = ts.hole[static_cast<std::size_t>(seat)][static_cast<std::size_t>(k)];
      drawCard(faceUp ? pictureIndex(card) : backPicture(ts.cardBackImage), x, y);
      drawCardCorners(x, y);
    }
  }

  // The board, left to right, as far as the stage has dealt it; none from the river on when the
  // user has folded to one opponent.
  const bool stageKnown = ts.stage >= Stage::PreFlop && ts.stage <= Stage::Showdown;
  int boardCards = stageKnown ? boardCardsShown(ts.stage) : 0;
  if (ts.stage >= Stage::River && ts.uncontested != 0) boardCards = 0;
  for (int i = 0; i < boardCards; ++i) {
    const int x = kBoardLeft + kBoardStep * i;
    drawCard(pictureIndex(ts.board[static_cast<std::size_t>(i)]), x, kBoardTop);
    drawCardCorners(x, kBoardTop);
  }
}

void TablePicture::redraw(const TableState& ts) {
  paintBackground(ts);
  drawTable(ts);
  if (extras_.empty()) return;
  QPainter painter(&buffer_);  // in logical pixels: the buffer carries its ratio
  drawExtras(painter, extras_);
}

void TablePicture::setExtras(const TableExtras& extras) { extras_ = extras; }

}  // namespace holdem::ui
