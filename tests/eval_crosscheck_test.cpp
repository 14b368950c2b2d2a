// The showdown order of the hand scores against a plain best-five-of-seven ranker written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <random>
#include <vector>

#include "eval/hand_score.h"
#include "table/seats.h"
#include "tests/support/categories.h"

namespace holdem {
namespace {

using testing::categoryOfStrength;
using enum testing::Category;

// A five-card hand as category and then the ranks that decide, in the order they decide.
struct Ranked {
  int category = -1;
  std::array<int, 5> ranks{-1, -1, -1, -1, -1};
  auto operator<=>(const Ranked&) const = default;
};

Ranked rankFive(const std::array<Card, 5>& five) {
  std::array<int, kRankCount> count{};
  bool flush = true;
  for (const Card& c : five) {
    ++count[c.rank];
    flush = flush && c.suit == five[0].suit;
  }
  // Ranks grouped by how often they occur, larger groups first, then higher ranks first.
  std::array<int, 5> ranks{-1, -1, -1, -1, -1};
  std::size_t distinct = 0;
  for (int n = 4; n >= 1; --n)
    for (int r = kRankAce; r >= 0; --r)
      if (count[r] == n) ranks[distinct++] = r;
  int straightTop = -1;
  if (distinct == 5) {
    if (ranks[0] - ranks[4] == 4) straightTop = ranks[0];
    if (ranks == std::array<int, 5>{12, 3, 2, 1, 0}) straightTop = 3;
  }
  const int top = count[ranks[0]];
  if (straightTop >= 0 && flush) return {StraightFlush, {straightTop, -1, -1, -1, -1}};
  if (top == 4) return {Four, ranks};
  if (top == 3 && distinct == 2) return {FullHouse, ranks};
  if (flush) return {Flush, ranks};
  if (straightTop >= 0) return {Straight, {straightTop, -1, -1, -1, -1}};
  if (top == 3) return {Three, ranks};
  if (top == 2 && distinct == 3) return {TwoPair, ranks};
  if (top == 2) return {OnePair, ranks};
  return {HighCard, ranks};
}

Ranked bestOfSeven(const std::array<Card, 7>& seven) {
  Ranked best;
  for (int skipA = 0; skipA < 7; ++skipA)
    for (int skipB = skipA + 1; skipB < 7; ++skipB) {
      std::array<Card, 5> five;
      int n = 0;
      for (int i = 0; i < 7; ++i)
        if (i != skipA && i != skipB) five[n++] = seven[i];
      best = std::max(best, rankFive(five));
    }
  return best;
}

template <typename T>
int sign(const T& a, const T& b) {
  return (a > b) - (a < b);
}

// Deals a board and eight seats' hole cards from the shuffled deck, many times, and compares.
void checkDeals(std::vector<Card> deck, int deals, std::uint32_t seed) {
  std::mt19937 generator(seed);
  for (int deal = 0; deal < deals; ++deal) {
    std::shuffle(deck.begin(), deck.end(), generator);
    std::array<Ranked, kSeatCount> expected;
    std::array<HandScore, kSeatCount> score;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const Card a = deck[kBoardCardCount + 2 * seat], b = deck[kBoardCardCount + 2 * seat + 1];
      const SevenCards seven{a, b, deck[0], deck[1], deck[2], deck[3], deck[4]};
      expected[seat] = bestOfSeven(seven);
      score[seat] = scoreStrength(seven, Stage::Showdown);
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
      ASSERT_EQ(categoryOfStrength(score[seat].strength), expected[seat].category)
          << "seed " << seed << ", deal " << deal << ", seat " << seat;
      for (int other = seat + 1; other < kSeatCount; ++other)
        ASSERT_EQ(sign(handValue(score[seat]), handValue(score[other])),
                  sign(expected[seat], expected[other]))
            << "seed " << seed << ", deal " << deal << ", seats " << seat << " and " << other;
    }
  }
}

std::vector<Card> deckOfSuits(int suits) {
  std::vector<Card> deck;
  for (int suit = 0; suit < suits; ++suit)
    for (int rank = 0; rank < kRankCount; ++rank) deck.push_back({suit, rank});
  return deck;
}

TEST(EvalCrossCheck, ShowdownOrderMatchesBestFiveOfSeven) {
  checkDeals(deckOfSuits(kSuitCount), 20000, 1);
  // Fewer suits make flushes and straight flushes common.
  checkDeals(deckOfSuits(3), 20000, 2);
  checkDeals(deckOfSuits(2), 20000, 3);
}

}  // namespace
}  // namespace holdem
