// The card pictures are painted when first asked for, at exactly the size asked, and kept: the
// cache gives what renderCardPicture paints, one picture per card and size.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <array>
#include <ostream>
#include <string>

#include "table/card.h"
#include "tests/ui/support/first_difference.h"
#include "ui/images/card_face.h"
#include "ui/images/card_picture.h"
#include "ui/images/picture_cache.h"

namespace holdem {
namespace {

namespace images = ui::images;
using testing::firstDifference;

struct PaintedCase {
  const char* name;
  int index;
  QSize deviceSize;
};

std::string caseName(const ::testing::TestParamInfo<PaintedCase>& info) { return info.param.name; }
void PrintTo(const PaintedCase& c, std::ostream* out) { *out << c.name; }

// The whole ratios most screens have, fractional ratios, and sizes the window's scaling gives
// that are no whole ratio of the card at all.
constexpr std::array kPainted{
    PaintedCase{"Face1", 0, QSize(71, 96)},
    PaintedCase{"PalmTree1", kCardBackPalmTree, QSize(71, 96)},
    PaintedCase{"Court2", 50, QSize(142, 192)},
    PaintedCase{"Egypt2", kCardBackEgypt, QSize(142, 192)},
    PaintedCase{"Face1_5", 0, QSize(107, 144)},
    PaintedCase{"Court1_25", 11, QSize(89, 120)},
    PaintedCase{"Egypt3", kCardBackEgypt, QSize(213, 288)},
    PaintedCase{"Ace3", 51, QSize(213, 288)},
    PaintedCase{"PalmTreeOdd", kCardBackPalmTree, QSize(73, 97)},
    PaintedCase{"FaceWiderThanRatio1", 25, QSize(72, 96)},
    PaintedCase{"FaceTallerThanRatio2", 38, QSize(142, 193)},
};

class CardCacheTest : public ::testing::TestWithParam<PaintedCase> {};

TEST_P(CardCacheTest, GivesWhatRenderCardPicturePaints) {
  const PaintedCase& c = GetParam();
  images::PictureCache cache;
  const QImage& card = cache.card(c.index, c.deviceSize);
  EXPECT_EQ(card.size(), c.deviceSize);
  EXPECT_EQ(firstDifference(card, images::renderCardPicture(c.index, c.deviceSize)), -1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CardCacheTest, ::testing::ValuesIn(kPainted), caseName);

TEST(CardCache, KeepsEachCardAtEachSizeApart) {
  images::PictureCache cache;
  for (const PaintedCase& c : kPainted) cache.card(c.index, c.deviceSize);
  for (const PaintedCase& c : kPainted) {
    EXPECT_EQ(firstDifference(cache.card(c.index, c.deviceSize),
                              images::renderCardPicture(c.index, c.deviceSize)),
              -1)
        << c.name;
  }
}

TEST(CardCache, GivesANullImageForAnIndexOutsideThePictures) {
  images::PictureCache cache;
  for (const int index : {-1, images::kCardPictureCount, 1000}) {
    EXPECT_TRUE(cache.card(index, QSize(images::kCardWidth, images::kCardHeight)).isNull())
        << "index " << index;
  }
}

}  // namespace
}  // namespace holdem
