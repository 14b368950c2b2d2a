// The background tiles shipped at build time are exactly what renderTile computes, byte for
// byte; every other size is still computed when asked for.
#include "ui/images/shipped_tiles.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <array>
#include <ostream>
#include <string>

#include "tests/ui/support/first_difference.h"
#include "ui/images/background_tiles.h"
#include "ui/images/picture_cache.h"

namespace holdem {
namespace {

namespace images = ui::images;
using testing::firstDifference;

struct TileCase {
  const char* name;
  int tile;
  qreal ratio;
  QSize deviceSize;
};

std::string caseName(const ::testing::TestParamInfo<TileCase>& info) { return info.param.name; }
void PrintTo(const TileCase& c, std::ostream* out) { *out << c.name; }

// name, tile, device pixel ratio, device size
constexpr std::array kShipped{
    TileCase{"Casino1", images::Casino, 1.0, QSize(60, 60)},
    TileCase{"Casino2", images::Casino, 2.0, QSize(120, 120)},
    TileCase{"Bricks1", images::Bricks, 1.0, QSize(140, 110)},
    TileCase{"Bricks2", images::Bricks, 2.0, QSize(280, 220)},
    TileCase{"Navy1", images::Navy, 1.0, QSize(140, 110)},
    TileCase{"Navy2", images::Navy, 2.0, QSize(280, 220)},
    TileCase{"Wood1", images::Wood, 1.0, QSize(140, 110)},
    TileCase{"Wood2", images::Wood, 2.0, QSize(280, 220)},
};

// Fractional ratios, and a whole ratio the build does not ship.
constexpr std::array kComputed{
    TileCase{"Casino1_5", images::Casino, 1.5, QSize(90, 90)},
    TileCase{"Casino3", images::Casino, 3.0, QSize(180, 180)},
    TileCase{"Bricks1_25", images::Bricks, 1.25, QSize(175, 138)},
    TileCase{"Navy1_5", images::Navy, 1.5, QSize(210, 165)},
    TileCase{"Wood3", images::Wood, 3.0, QSize(420, 330)},
};

class ShippedTileTest : public ::testing::TestWithParam<TileCase> {};

TEST_P(ShippedTileTest, IsWhatRenderTileComputesAndWhatTheCacheGives) {
  const TileCase& c = GetParam();
  const QImage shipped = images::shippedTile(c.tile, c.deviceSize);
  ASSERT_FALSE(shipped.isNull()) << "not shipped";
  EXPECT_EQ(firstDifference(shipped, images::renderTile(c.tile, c.deviceSize)), -1);
  images::PictureCache cache;
  EXPECT_EQ(firstDifference(cache.tile(c.tile, c.ratio), shipped), -1);
}

INSTANTIATE_TEST_SUITE_P(EveryTileAtRatios1And2, ShippedTileTest, ::testing::ValuesIn(kShipped),
                         caseName);

class ComputedTileTest : public ::testing::TestWithParam<TileCase> {};

TEST_P(ComputedTileTest, IsNotShippedAndIsComputedByTheCache) {
  const TileCase& c = GetParam();
  EXPECT_TRUE(images::shippedTile(c.tile, c.deviceSize).isNull());
  images::PictureCache cache;
  const QImage& tile = cache.tile(c.tile, c.ratio);
  EXPECT_EQ(tile.size(), c.deviceSize);
  EXPECT_EQ(firstDifference(tile, images::renderTile(c.tile, c.deviceSize)), -1);
}

INSTANTIATE_TEST_SUITE_P(OtherSizes, ComputedTileTest, ::testing::ValuesIn(kComputed), caseName);

}  // namespace
}  // namespace holdem
