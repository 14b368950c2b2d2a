#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "table/card.h"
#include "table/seats.h"
#include "tests/ui/support/table_scenes.h"
#include "ui/images/background_tiles.h"
#include "ui/images/card_face.h"
#include "ui/images/picture_cache.h"
#include "ui/images/suit_symbols.h"
#include "ui/table/table_picture.h"

namespace holdem {
namespace {

using testing::boardCardCorner;
using testing::cardRect;
using testing::cornersAreBlack;
using testing::holeCardCorner;
using testing::holeCardOf;
using testing::showsCard;
using testing::showsTile;
using testing::tableAtStage;
using ui::TablePicture;
namespace images = ui::images;

constexpr int kShowdown = 5;
constexpr int kOpponentStrip = 35;  // what a second hole card leaves of the first
constexpr int kBoardStrip = 40;     // what a later board card leaves of the one before
constexpr int kOutWhenOneLeft = 6;

// Folds the user and `opponents` opponents, from Freak on, as the game would count them.
void foldUserAnd(TableState& ts, int opponents) {
  ts.folded[You] = 1;
  for (int seat = kFirstOpponent; seat < kFirstOpponent + opponents; ++seat) {
    ts.folded[static_cast<std::size_t>(seat)] = 1;
  }
  ts.outCount = opponents;
  ts.uncontested = opponents == kOutWhenOneLeft ? 1 : 0;
}

// The card corners in the order drawTable draws them: first cards, second cards, the board.
std::vector<QPoint> drawnCorners(const TableState& ts, int boardCards) {
  std::vector<QPoint> corners;
  for (int k = 0; k < 2; ++k) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (isActive(ts, seat)) corners.push_back(holeCardCorner(seat, k));
    }
  }
  for (int i = 0; i < boardCards; ++i) corners.push_back(boardCardCorner(i));
  return corners;
}

// --- The buffer and the corner pixels -----------------------------------------------------------

struct RatioCase {
  qreal ratio;
  QSize deviceSize;
};
constexpr RatioCase kRatios[] = {{1.0, {800, 466}}, {1.5, {1200, 699}}, {2.0, {1600, 932}}};

TEST(TablePicture, BufferIsTheTableAreaAtTheRatio) {
  for (const RatioCase& row : kRatios) {
    TablePicture picture(row.ratio);
    EXPECT_EQ(picture.image().size(), row.deviceSize) << "ratio " << row.ratio;
    EXPECT_EQ(picture.image().devicePixelRatio(), row.ratio);
    EXPECT_EQ(picture.image().deviceIndependentSize(), QSizeF(800, 466));
  }
  TablePicture picture(1.0);
  picture.setDevicePixelRatio(2.0);
  EXPECT_EQ(picture.image().size(), QSize(1600, 932)) << "re-created at the new ratio";
}

// Every card shows three black pixels at each corner, each filling its whole logical pixel, at
// every ratio and on every background; a later card may cover an earlier card's corners.
TEST(TablePicture, EveryCardHasBlackCornersAtEveryRatio) {
  for (const RatioCase& row : kRatios) {
    for (int background = 0; background < images::kTileCount; ++background) {
      TablePicture picture(row.ratio);
      TableState ts = tableAtStage(kShowdown);
      ts.backgroundIndex = background;
      picture.redraw(ts);
      const std::vector<QPoint> corners = drawnCorners(ts, kBoardCardCount);
      ASSERT_EQ(corners.size(), 21u);
      for (std::size_t c = 0; c < corners.size(); ++c) {
        std::vector<QRect> later;
        for (std::size_t d = c + 1; d < corners.size(); ++d) later.push_back(cardRect(corners[d]));
        EXPECT_TRUE(cornersAreBlack(picture, corners[c], later))
            << "ratio " << row.ratio << ", background " << background << ", card at "
            << corners[c].x() << "," << corners[c].y();
      }
    }
  }
}

TEST(TablePicture, CornersAloneAreTwelveBlackLogicalPixels) {
  TablePicture picture(2.0);
  TableState ts = tableAtStage(1);
  picture.paintBackground(ts);
  const QImage before = picture.image().copy();
  picture.drawCardCorners(100, 200);
  const QImage& after = picture.image();
  int changed = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (after.pixel(x, y) != before.pixel(x, y)) ++changed;
    }
  }
  EXPECT_TRUE(cornersAreBlack(picture, QPoint(100, 200)));
  EXPECT_LE(changed, 12 * 4) << "twelve logical pixels of 2 x 2 device pixels, nothing more";
}

// --- What drawTable draws ----------------------------------------------------------------------

struct StageCase {
  const char* name;
  int stage;
  int foldedOpponents;  // -1: the user has not folded
  int boardCards;
  bool opponentsFaceUp;
};
constexpr StageCase kStages[] = {
    {"pre-flop", 1, -1, 0, false},
    {"flop", 2, -1, 3, false},
    {"turn", 3, -1, 4, false},
    {"river", 4, -1, 5, false},
    {"showdown", 5, -1, 5, true},
    {"user folded, one opponent left, river", 4, kOutWhenOneLeft, 0, false},
    {"user folded, one opponent left, showdown", 5, kOutWhenOneLeft, 0, false},
    {"user folded, two opponents left, showdown", 5, 5, 5, true},
    {"user folded at the flop, one opponent left", 2, kOutWhenOneLeft, 3, false},
};

TEST(TablePicture, BoardAndOpponentFacesFollowTheStage) {
  for (const StageCase& row : kStages) {
    SCOPED_TRACE(row.name);
    TablePicture picture;
    TableState ts = tableAtStage(row.stage);
    if (row.foldedOpponents >= 0) foldUserAnd(ts, row.foldedOpponents);
    picture.redraw(ts);

    for (int i = 0; i < row.boardCards; ++i) {
      const int visible = i + 1 == row.boardCards ? images::kCardWidth : kBoardStrip;
      EXPECT_TRUE(
          showsCard(picture, boardCardCorner(i), pictureIndex(testing::boardCardOf(i)), visible))
          << "board card " << i;
    }
    const int clearFrom = row.boardCards == 0
                              ? boardCardCorner(0).x()
                              : boardCardCorner(row.boardCards - 1).x() + images::kCardWidth;
    const int boardEnd = boardCardCorner(kBoardCardCount - 1).x() + images::kCardWidth;
    EXPECT_TRUE(showsTile(picture, QRect(clearFrom, 250, boardEnd - clearFrom, 96), 0))
        << "nothing past board card " << row.boardCards;

    for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
      if (!isActive(ts, seat)) continue;
      const int face = pictureIndex(holeCardOf(seat, 1));
      EXPECT_TRUE(
          showsCard(picture, holeCardCorner(seat, 1), row.opponentsFaceUp ? face : kCardBackEgypt))
          << kSeatNames[static_cast<std::size_t>(seat)];
    }
  }
}

TEST(TablePicture, UserCardsAreFaceUpAndOpponentsFirstCardsPeekOut) {
  TablePicture picture;
  const TableState ts = tableAtStage(2);
  picture.redraw(ts);
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(showsCard(picture, holeCardCorner(You, k), pictureIndex(holeCardOf(You, k))));
  }
  // An opponent's second card covers the right part of its first.
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
    EXPECT_TRUE(showsCard(picture, holeCardCorner(seat, 0), kCardBackEgypt, kOpponentStrip));
    EXPECT_TRUE(showsCard(picture, holeCardCorner(seat, 1), kCardBackEgypt));
  }
}

// A seat that has folded or has no cash above 0 shows no cards; the others still do.
TEST(TablePicture, OnlyActiveSeatsAreDrawn) {
  TablePicture picture;
  TableState ts = tableAtStage(3);
  ts.folded[Geek] = 1;
  ts.cash[Champ] = 0;
  ts.cash[Pinhead] = -3;
  ts.cash[You] = 0;
  picture.redraw(ts);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const QRect cards = cardRect(holeCardCorner(seat, 0)).united(cardRect(holeCardCorner(seat, 1)));
    const char* name = kSeatNames[static_cast<std::size_t>(seat)].data();
    if (isActive(ts, seat)) {
      EXPECT_FALSE(showsTile(picture, cards, ts.backgroundIndex)) << name;
    } else {
      EXPECT_TRUE(showsTile(picture, cards, ts.backgroundIndex)) << name << " is out";
    }
  }
}

TEST(TablePicture, DrawingTwiceGivesTheSamePicture) {
  for (const StageCase& row : kStages) {
    TablePicture picture;
    TableState ts = tableAtStage(row.stage);
    if (row.foldedOpponents >= 0) foldUserAnd(ts, row.foldedOpponents);
    picture.redraw(ts);
    const QImage once = picture.image().copy();
    picture.drawTable(ts);
    EXPECT_EQ(picture.image(), once) << row.name;
  }
}

// --- Backs ------------------------------------------------------------------------------------

TEST(TablePicture, ChangingToThePalmTreeRedrawsFaceDownCardsOnly) {
  TablePicture picture;
  TableState ts = tableAtStage(2);
  picture.redraw(ts);
  ts.cardBackImage = kCardBackPalmTree;
  picture.drawTable(ts);
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
    EXPECT_TRUE(showsCard(picture, holeCardCorner(seat, 0), kCardBackPalmTree, kOpponentStrip));
    EXPECT_TRUE(showsCard(picture, holeCardCorner(seat, 1), kCardBackPalmTree));
  }
  EXPECT_TRUE(showsCard(picture, holeCardCorner(You, 1), pictureIndex(holeCardOf(You, 1))));
  EXPECT_TRUE(showsCard(picture, boardCardCorner(2), pictureIndex(testing::boardCardOf(2))));
}

struct BackCase {
  int cardBackImage;  // as read from holdem.ini
  int drawnBack;
};
constexpr BackCase kBacks[] = {
    {kCardBackEgypt, kCardBackEgypt},
    {kCardBackPalmTree, kCardBackPalmTree},
    {0, kCardBackEgypt},
    {7, kCardBackEgypt},
    {51, kCardBackEgypt},
    {-1, kCardBackEgypt},
    {54, kCardBackEgypt},
    {1000, kCardBackEgypt},
    {1000000, kCardBackEgypt},
    {2147483647, kCardBackEgypt},
    {-2147483647 - 1, kCardBackEgypt},
};

// Face-down cards show the Palm tree back or else the Egypt back, never a face, whatever index
// holdem.ini holds.
TEST(TablePicture, FaceDownCardsShowTheBackIndexOrElseEgypt) {
  for (const BackCase& row : kBacks) {
    SCOPED_TRACE(row.cardBackImage);
    TablePicture picture;
    TableState ts = tableAtStage(2);
    ts.cardBackImage = row.cardBackImage;
    picture.redraw(ts);
    const QPoint at = holeCardCorner(Robot, 1);
    EXPECT_TRUE(showsCard(picture, at, row.drawnBack));
    EXPECT_TRUE(showsCard(picture, holeCardCorner(Robot, 0), row.drawnBack, kOpponentStrip));
    EXPECT_TRUE(cornersAreBlack(picture, at));
  }
}

// --- Background and clearing ------------------------------------------------------------------

struct BackgroundCase {
  int backgroundIndex;
  int tile;
};
constexpr BackgroundCase kBackgrounds[] = {
    {0, images::Casino},
    {1, images::Bricks},
    {2, images::Navy},
    {3, images::Wood},
    {-1, images::Casino},
    {4, images::Casino},
    {99, images::Casino},
    {1000, images::Casino},
    {2147483647, images::Casino},
    {-2147483647 - 1, images::Casino},
};

TEST(TablePicture, BackgroundRepeatsItsTileFromTheOrigin) {
  for (const qreal ratio : {1.0, 2.0}) {
    for (const BackgroundCase& row : kBackgrounds) {
      SCOPED_TRACE(::testing::Message() << "ratio " << ratio << ", index " << row.backgroundIndex);
      TablePicture picture(ratio);
      TableState ts = tableAtStage(1);
      ts.backgroundIndex = row.backgroundIndex;
      picture.paintBackground(ts);
      const QImage& tile = picture.pictures().tile(row.backgroundIndex, ratio);
      EXPECT_EQ(tile, picture.pictures().tile(row.tile, ratio));
      const QSize logical = row.tile == images::Casino ? QSize(60, 60) : QSize(140, 110);
      EXPECT_EQ(tile.size(), logical * ratio);
      EXPECT_TRUE(showsTile(picture, QRect(0, 0, 800, 466), row.tile));
    }
  }
}

// The card areas of the table, by CardArea, as left, top, width and height.
constexpr std::array<std::array<int, 4>, kCardAreaCount> kCardAreas{{
    {10, 275, 170, 120},   // You
    {10, 65, 140, 100},    // Freak
    {180, 65, 140, 100},   // Geek
    {345, 65, 155, 100},   // Master
    {510, 65, 140, 100},   // Champ
    {675, 65, 140, 100},   // Pinhead
    {675, 275, 140, 125},  // Expert
    {510, 275, 140, 125},  // Robot
    {230, 250, 370, 180},  // Board
}};

TEST(TablePicture, ClearedCardAreaShowsTheBackgroundAligned) {
  for (int area = 0; area < kCardAreaCount; ++area) {
    TablePicture picture;
    TableState ts = tableAtStage(kShowdown);
    ts.backgroundIndex = images::Wood;
    picture.redraw(ts);
    const auto& r = kCardAreas[static_cast<std::size_t>(area)];
    const QRect logical(r[0], r[1], r[2], r[3]);
    ASSERT_FALSE(showsTile(picture, logical, images::Wood)) << "area " << area << " holds cards";
    picture.clearCardArea(ts, static_cast<CardArea>(area));
    EXPECT_TRUE(showsTile(picture, logical, images::Wood)) << "area " << area;
  }
}

TEST(TablePicture, FoldedSeatIsClearedAndItsNeighboursKeepTheirCards) {
  TablePicture picture;
  TableState ts = tableAtStage(3);
  picture.redraw(ts);
  ts.folded[Master] = 1;
  picture.clearCardArea(ts, CardArea::Master);
  picture.drawTable(ts);
  EXPECT_TRUE(showsTile(picture, QRect(345, 65, 155, 100), ts.backgroundIndex));
  EXPECT_TRUE(showsCard(picture, holeCardCorner(Geek, 1), kCardBackEgypt));
  EXPECT_TRUE(showsCard(picture, holeCardCorner(Champ, 1), kCardBackEgypt));
}

// Until the next paintBackground the cleared area matches the picture on screen.
TEST(TablePicture, ClearingUsesTheBackgroundLastPainted) {
  TablePicture picture;
  TableState ts = tableAtStage(2);
  ts.backgroundIndex = images::Wood;
  picture.redraw(ts);
  ts.backgroundIndex = images::Navy;
  picture.clearCardArea(ts, CardArea::Board);
  EXPECT_TRUE(showsTile(picture, QRect(230, 250, 370, 180), images::Wood));
}

// --- The pictures themselves -------------------------------------------------------------------

TEST(Pictures, AllFiftyFourCardPicturesDiffer) {
  images::PictureCache cache;
  const QSize size(images::kCardWidth, images::kCardHeight);
  std::set<qint64> seen;
  for (int i = 0; i < images::kCardPictureCount; ++i) {
    const QImage& card = cache.card(i, size);
    ASSERT_EQ(card.size(), size);
    EXPECT_TRUE(seen.insert(card.cacheKey()).second);
    for (int j = 0; j < i; ++j) EXPECT_NE(card, cache.card(j, size)) << i << " and " << j;
  }
  EXPECT_TRUE(cache.card(-1, size).isNull());
  EXPECT_TRUE(cache.card(images::kCardPictureCount, size).isNull());
}

// The mean grey of the device pixels of one logical pixel of a card picture at a ratio.
double meanGrey(const QImage& card, int x, int y, int ratio) {
  double sum = 0;
  for (int dy = 0; dy < ratio; ++dy) {
    for (int dx = 0; dx < ratio; ++dx) sum += qGray(card.pixel(x * ratio + dx, y * ratio + dy));
  }
  return sum / (ratio * ratio);
}

// Every card, face or back, has a black outline, so that the black pixels the table paints at
// its corners lie on the outline; inside each corner the outline turns in by one pixel and the
// white starts two pixels in (a back's printed frame may touch it), so that the card reads as
// rounded.
TEST(Pictures, EveryCardHasABlackOutlineThatRoundsItsCorners) {
  constexpr int kRight = images::kCardWidth - 1;
  constexpr int kBottom = images::kCardHeight - 1;
  for (const int ratio : {1, 2}) {
    images::PictureCache cache;
    const QSize size(images::kCardWidth * ratio, images::kCardHeight * ratio);
    for (int i = 0; i < images::kCardPictureCount; ++i) {
      SCOPED_TRACE(::testing::Message() << "card " << i << " at ratio " << ratio);
      const QImage& card = cache.card(i, size);
      int lighter = 0;
      for (int x = 0; x <= kRight; ++x) {
        for (const int y : {0, kBottom}) lighter += meanGrey(card, x, y, ratio) != 0 ? 1 : 0;
      }
      for (int y = 0; y <= kBottom; ++y) {
        for (const int x : {0, kRight}) lighter += meanGrey(card, x, y, ratio) != 0 ? 1 : 0;
      }
      EXPECT_EQ(lighter, 0) << "outline pixels that are not black";
      for (const QPoint turn : {QPoint(1, 1), QPoint(kRight - 1, 1), QPoint(1, kBottom - 1),
                                QPoint(kRight - 1, kBottom - 1)}) {
        EXPECT_LT(meanGrey(card, turn.x(), turn.y(), ratio), 16) << turn.x() << "," << turn.y();
      }
      for (const QPoint white : {QPoint(2, 2), QPoint(kRight - 2, 2), QPoint(2, kBottom - 2),
                                 QPoint(kRight - 2, kBottom - 2)}) {
        EXPECT_GT(meanGrey(card, white.x(), white.y(), ratio), 224)
            << white.x() << "," << white.y();
      }
    }
  }
}

// The corner marks print hearts and diamonds in red, clubs and spades in black.
TEST(Pictures, CornerMarksHaveTheSuitColour) {
  images::PictureCache cache;
  for (int i = 0; i < images::kFaceCount; ++i) {
    const int suit = i / kRankCount;
    const bool red = suit == images::Diamonds || suit == images::Hearts;
    const QImage& card = cache.card(i, QSize(images::kCardWidth, images::kCardHeight));
    int redPixels = 0;
    int blackPixels = 0;
    for (int y = 3; y < 26; ++y) {
      for (int x = 2; x < 12; ++x) {
        const QColor c = card.pixelColor(x, y);
        if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++redPixels;
        if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++blackPixels;
      }
    }
    EXPECT_EQ(redPixels > 20, red) << "card " << i;
    EXPECT_EQ(blackPixels > 20, !red) << "card " << i;
  }
}

// The mean difference between neighbouring columns (or rows), cyclically: index n - 1 pairs
// the last with the first, across the seam.
std::vector<double> neighbourDifferences(const QImage& tile, bool columns) {
  const int n = columns ? tile.width() : tile.height();
  const int m = columns ? tile.height() : tile.width();
  std::vector<double> mean(static_cast<std::size_t>(n), 0.0);
  for (int a = 0; a < n; ++a) {
    const int b = (a + 1) % n;
    double sum = 0;
    for (int k = 0; k < m; ++k) {
      const QRgb p = columns ? tile.pixel(a, k) : tile.pixel(k, a);
      const QRgb q = columns ? tile.pixel(b, k) : tile.pixel(k, b);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
    mean[static_cast<std::size_t>(a)] = sum / m;
  }
  return mean;
}

// Each tile repeats without a seam: the step across its edges is no larger than the largest
// step between two neighbouring columns or rows inside it.
TEST(Pictures, TilesRepeatWithoutSeams) {
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    for (int tile = 0; tile < images::kTileCount; ++tile) {
      const QImage image =
          images::renderTile(tile, images::deviceSizeOf(images::tileLogicalSize(tile), ratio));
      for (const bool columns : {true, false}) {
        std::vector<double> steps = neighbourDifferences(image, columns);
        const double seam = steps.back();
        steps.pop_back();
        EXPECT_LE(seam, *std::max_element(steps.begin(), steps.end()))
            << "tile " << tile << " at ratio " << ratio
            << (columns ? ", left/right" : ", top/bottom");
      }
    }
  }
}

}  // namespace
}  // namespace holdem
