// The slow one: every five-card hand through scoreStrength, two placeholders making up the seven.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "eval/hand_score.h"
#include "tests/support/categories.h"

namespace holdem {
namespace {

using testing::categoryOfStrength;

TEST(EvalEnumeration, AllFiveCardHands) {
  // high card, one pair, two pair, three, straight, flush, full house, four, straight flush
  constexpr std::array<std::int64_t, 9> kExpected{1302540, 1098240, 123552, 54912, 10200,
                                                  5108,    3744,    624,    40};
  std::array<Card, kDeckSize> deck;
  for (int i = 0; i < kDeckSize; ++i) deck[i] = {i / kRankCount, i % kRankCount};

  SevenCards seven{unseenCard(-45), unseenCard(-55)};
  Card* five = &seven[kHoleCardCount];
  std::array<std::int64_t, 9> counts{};
  for (int a = 0; a < kDeckSize; ++a) {
    five[0] = deck[a];
    for (int b = a + 1; b < kDeckSize; ++b) {
      five[1] = deck[b];
      for (int c = b + 1; c < kDeckSize; ++c) {
        five[2] = deck[c];
        for (int d = c + 1; d < kDeckSize; ++d) {
          five[3] = deck[d];
          for (int e = d + 1; e < kDeckSize; ++e) {
            five[4] = deck[e];
            ++counts[categoryOfStrength(scoreStrength(seven, Stage::Showdown).strength)];
          }
        }
      }
    }
  }
  EXPECT_EQ(counts, kExpected);
}

}  // namespace
}  // namespace holdem
