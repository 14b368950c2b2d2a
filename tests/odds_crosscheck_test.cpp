// The odds evaluator orders seeded random seven-card sets exactly as the game's evaluator does.
// The check over every seven-card set is tests/odds/exhaustive_check.cpp (make test-exhaustive).
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "tests/support/game_hand_value.h"
#include "tests/support/rank_order_agreement.h"

namespace holdem::odds {
namespace {

#ifdef NDEBUG
constexpr int kRandomSets = 3'000'000;
#else
constexpr int kRandomSets = 200'000;  // the sanitizer and debug builds check fewer
#endif

TEST(OddsCrossCheck, OrdersRandomSevenCardSetsAsTheGame) {
  std::mt19937 generator(20261222);
  std::array<CardIndex, kCards> deck;
  std::iota(deck.begin(), deck.end(), 0);
  test::RankOrderAgreement agreement;
  std::array<CardIndex, 7> seven;
  for (int i = 0; i < kRandomSets; ++i) {
    // A partial shuffle deals seven distinct cards.
    for (int k = 0; k < 7; ++k)
      std::swap(deck[k],
                deck[k + std::uniform_int_distribution<int>(0, kCards - 1 - k)(generator)]);
    std::copy_n(deck.begin(), 7, seven.begin());
    agreement.add(handRank(seven), test::gameHandValue(seven), seven);
  }
  EXPECT_EQ(agreement.disagreement(), "");
}

// Random sets rarely hold the rare hands; these do, each next to its close neighbours.
TEST(OddsCrossCheck, OrdersRareAndCloseHandsAsTheGame) {
  const char* const kHands[] = {
      "AsKsQsJsTs2c3d", "KsQsJsTs9s2c3d", "As2s3s4s5s6d7h", "6s2s3s4s5sAd7h", "AcAdAhAsKcKdKh",
      "2c2d2h2s3c3d3h", "2c2d2h2s5c5d3h", "AcAdAhKsKcKd5h", "2c2d2h3s3c3d5h", "3c3d3h2s2c4d4h",
      "AcKcQcJc9c8c7c", "AhKhQhJh9h2c2d", "Ac2d3h4s5c6c9h", "Tc9d8h7s6c5d4h", "Ac2d3h4s5c8d9h",
      "2c2d3h3s4c4d8h", "3c3d4h4s2c2dTh", "AcAdKhKsQcJd2h", "2c3d4h5s7c8d9h", "2c3d4h6s7c9dJh"};
  test::RankOrderAgreement agreement;
  for (const char* text : kHands) {
    const auto cards = parseCards(text);
    ASSERT_TRUE(cards && cards->size() == 7) << text;
    std::array<CardIndex, 7> seven;
    std::copy_n(cards->begin(), 7, seven.begin());
    agreement.add(handRank(seven), test::gameHandValue(seven), seven);
  }
  EXPECT_EQ(agreement.disagreement(), "");
}

}  // namespace
}  // namespace holdem::odds
