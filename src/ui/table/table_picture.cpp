#include "ui/table/table_picture.h"

#include <QPainter>

#include "table/card.h"
#include "ui/images/background_tiles.h"
#include "ui/images/card_face.h"
#include "ui/table/picture_replay.h"
#include "ui/table/seat_layout.h"

namespace holdem::ui {

namespace {

// The picture indexes come from holdem.ini as any 32-bit value; the table draws only pictures
// it has. A back other than the two backs draws the Egypt back, so that no face shows face down.
int backPicture(int cardBackImage) {
  return cardBackImage == kCardBackPalmTree ? kCardBackPalmTree : kCardBackEgypt;
}

// A background outside the four tiles draws the felt, "Casino".
int backgroundTile(int backgroundIndex) { return images::tileFor(backgroundIndex); }

QSize pictureSize(qreal ratio) {
  return images::deviceSizeOf(QSize(TablePicture::kWidth, TablePicture::kHeight), ratio);
}

}  // namespace

TablePicture::TablePicture(qreal devicePixelRatio) { setDevicePixelRatio(devicePixelRatio); }

void TablePicture::setDevicePixelRatio(qreal devicePixelRatio) {
  askedRatio_ = ratio_ = devicePixelRatio;
  // Whether the picture could be rendered as an image at all: the block is given back at once,
  // none of its pages touched.
  if (QImage(pictureSize(ratio_), QImage::Format_RGB32).isNull()) {
    qWarning("holdem: no memory for the table picture at ratio %g; it is drawn at ratio 1",
             devicePixelRatio);
    ratio_ = 1.0;
  }
  ops_.reset(ratio_, pictureSize(ratio_));
  // Pictures of another ratio are never drawn again.
  pictures_.clear();
}

qreal TablePicture::devicePixelRatio() const { return askedRatio_; }

QImage TablePicture::image() const {
  QImage image(pictureSize(ratio_), QImage::Format_RGB32);
  if (image.isNull()) return image;
  replayInto(image, QPoint(0, 0), ops_, ops_.ops().size());
  image.setDevicePixelRatio(ratio_);
  return image;
}

void TablePicture::paint(QPainter& painter, QPoint origin, const QRect& exposed) const {
  if (ratio_ == askedRatio_) return replayOnto(painter, origin, exposed, ops_);
  // Drawn at ratio 1 for want of memory: scaled to the size asked for.
  const QImage picture = image();
  painter.drawImage(QRect(origin, pictureSize(askedRatio_)), picture, picture.rect());
}

images::PictureCache& TablePicture::pictures() { return pictures_; }

QRect TablePicture::deviceRect(const QRect& logical) const { return deviceRectAt(logical, ratio_); }

void TablePicture::fillWithTile(const QRect& logical, int backgroundIndex) {
  ops_.fillTile(deviceRect(logical), pictures_.tile(backgroundTile(backgroundIndex), ratio_));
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
  if (!picture.isNull()) ops_.drawCard(target.topLeft(), picture);
}

void TablePicture::drawCardCorners(int x, int y) { ops_.drawCorners(QPoint(x, y)); }

void TablePicture::drawTable(const TableState& ts) {
  // The opponents show their faces only at a contested showdown.
  const bool opponentsFaceUp = ts.stage == Stage::Showdown && ts.uncontested == 0;

  // All first cards, then all second cards, seat by seat in ring order.
  for (int k = 0; k < kHoleCardCount; ++k) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (!holdsCards(ts, seat)) continue;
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
  if (!extras_.empty()) ops_.drawExtras(extras_);
}

void TablePicture::setExtras(const TableExtras& extras) { extras_ = extras; }

}  // namespace holdem::ui
