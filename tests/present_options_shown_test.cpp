#include <gtest/gtest.h>

#include "present/options_shown.h"
#include "table/table_state.h"

namespace holdem {
namespace {

TEST(OptionsShown, CardBackItems) {
  struct Case {
    std::int32_t image;
    int item;
  };
  for (const Case& c : {Case{52, 0}, Case{53, 1}, Case{0, -1}, Case{51, -1}, Case{54, -1},
                        Case{1000000, -1}, Case{-7, -1}})
    EXPECT_EQ(cardBackItemOf(c.image), c.item) << c.image;
}

TEST(OptionsShown, BackgroundItems) {
  struct Case {
    std::int32_t background;
    int item;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, -1}, Case{-1, -1},
                        Case{99, -1}, Case{2147483647, -1}})
    EXPECT_EQ(backgroundItemOf(c.background), c.item) << c.background;
}

TEST(OptionsShown, AfterStartUpTheControlsShowTheLoadedValues) {
  TableState ts;
  ts.backgroundIndex = 2;
  ts.cardBackImage = 53;
  ts.initialCash = 1500;
  ts.untilMargin = -600;
  ts.levelThreshold = 20;  // the level list always starts at its first item
  const OptionsShown shown = optionsAtStartUp(ts);
  EXPECT_EQ(shown.levelItem, 0);
  EXPECT_EQ(shown.backgroundItem, 2);
  EXPECT_EQ(shown.cardBackItem, 1);
  EXPECT_EQ(shown.initialCashText, "1500");
  EXPECT_EQ(shown.untilText, "-600");
}

}  // namespace
}  // namespace holdem
