// The card pictures shipped at build time are exactly what renderCardPicture paints, byte for
// byte; every other size is still painted when asked for.
#include "ui/images/shipped_cards.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <array>
#include <ostream>
#include <string>

#include "table/card.h"
#include "tests/ui/support/first_difference.h"
#include "ui/images/card_face.h"
#include "ui/images/picture_cache.h"

namespace holdem {
namespace {

namespace images = ui::images;
using testing::firstDifference;

QSize atRatio(int ratio) { return QSize(images::kCardWidth, images::kCardHeight) * ratio; }

class ShippedCardTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedCardTest, EveryPictureIsWhatRenderCardPicturePaintsAndWhatTheCacheGives) {
  const QSize size = atRatio(GetParam());
  images::PictureCache cache;
  for (int index = 0; index < images::kCardPictureCount; ++index) {
    const QImage shipped = images::shippedCard(index, size);
    ASSERT_FALSE(shipped.isNull()) << "picture " << index << " not shipped";
    EXPECT_EQ(firstDifference(shipped, images::renderCardPicture(index, size)), -1)
        << "picture " << index;
    EXPECT_EQ(firstDifference(cache.card(index, size), shipped), -1) << "picture " << index;
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ShippedCardTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Ratio" + std::to_string(info.param);
                         });

struct PaintedCase {
  const char* name;
  int index;
  QSize deviceSize;
};

std::string caseName(const ::testing::TestParamInfo<PaintedCase>& info) { return info.param.name; }
void PrintTo(const PaintedCase& c, std::ostream* out) { *out << c.name; }

// Fractional ratios, a whole ratio the build does not ship, and sizes the window's scaling gives
// that are no whole ratio of the card at all.
constexpr std::array kPainted{
    PaintedCase{"Face1_5", 0, QSize(107, 144)},
    PaintedCase{"Court1_25", 11, QSize(89, 120)},
    PaintedCase{"Egypt3", kCardBackEgypt, QSize(213, 288)},
    PaintedCase{"Ace3", 51, QSize(213, 288)},
    PaintedCase{"PalmTreeOdd", kCardBackPalmTree, QSize(73, 97)},
    PaintedCase{"FaceWiderThanRatio1", 25, QSize(72, 96)},
    PaintedCase{"FaceTallerThanRatio2", 38, QSize(142, 193)},
};

class PaintedCardTest : public ::testing::TestWithParam<PaintedCase> {};

TEST_P(PaintedCardTest, IsNotShippedAndIsPaintedByTheCache) {
  const PaintedCase& c = GetParam();
  EXPECT_TRUE(images::shippedCard(c.index, c.deviceSize).isNull());
  images::PictureCache cache;
  const QImage& card = cache.card(c.index, c.deviceSize);
  EXPECT_EQ(card.size(), c.deviceSize);
  EXPECT_EQ(firstDifference(card, images::renderCardPicture(c.index, c.deviceSize)), -1);
}

INSTANTIATE_TEST_SUITE_P(OtherSizes, PaintedCardTest, ::testing::ValuesIn(kPainted), caseName);

TEST(ShippedCard, IsNullForAnIndexOutsideThePictures) {
  for (const int index : {-1, images::kCardPictureCount, 1000}) {
    for (const int ratio : {1, 2}) {
      EXPECT_TRUE(images::shippedCard(index, atRatio(ratio)).isNull())
          << "index " << index << " ratio " << ratio;
    }
  }
}

}  // namespace
}  // namespace holdem
