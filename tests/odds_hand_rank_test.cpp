// The fast evaluator: category totals over every five- and six-card hand, the order of hands
// chosen at the rules' edges, and card text.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "odds/cards.h"
#include "odds/hand_rank.h"

namespace holdem::odds {
namespace {

std::vector<CardIndex> cards(std::string_view text) {
  const auto parsed = parseCards(text);
  EXPECT_TRUE(parsed) << text;
  return parsed.value_or(std::vector<CardIndex>{});
}

HandRank rankOfText(std::string_view text) { return handRank(cards(text)); }

// Every hand of `size` cards from the deck, built up one card at a time; counts per category.
void countCategories(int size, int first, Hand hand, std::array<long long, 9>& counts) {
  if (size == 0) {
    ++counts[handCategory(handRank(hand))];
    return;
  }
  for (CardIndex c = first; c <= kCards - size; ++c)
    countCategories(size - 1, c + 1, hand + c, counts);
}

TEST(HandRank, CategoryTotalsOverAllFiveCardHands) {
  std::array<long long, 9> counts{};
  countCategories(5, 0, {}, counts);
  const std::array<long long, 9> expected{1302540, 1098240, 123552, 54912, 10200,
                                          5108,    3744,    624,    40};
  EXPECT_EQ(counts, expected);
}

TEST(HandRank, CategoryTotalsOverAllSixCardHands) {
  std::array<long long, 9> counts{};
  countCategories(6, 0, {}, counts);
  const std::array<long long, 9> expected{6612900, 9730740, 2532816, 732160, 361620,
                                          205792,  165984,  14664,   1844};
  EXPECT_EQ(counts, expected);
}

// Seven-card hands, weakest first; a row marked `tiesPrevious` ranks the same as the row above.
struct OrderRow {
  const char* hand;
  int category;
  bool tiesPrevious;
  const char* why;
};
constexpr OrderRow kOrder[] = {
    {"2c3d4h5s7c8d9h", 0, false, "the lowest seven-card high card"},
    {"2c3d4h5s7c8dJh", 0, false, "a higher top card"},
    {"2c3d4h6s7c9dJh", 0, false, "the fourth kicker decides"},
    {"2h3s4h6s7c9dJc", 0, true, "suits never matter"},
    {"2c3d4h7s8c9dJh", 0, false, "the fifth card counts, the sixth and seventh do not"},
    {"3c2d4h7s8c9dJh", 0, true, "card order never matters"},
    {"AcKdQhJs9c3d2h", 0, false, "the best high card"},
    {"2c2d4h5s7c8d9h", 1, false, "the lowest pair with these kickers"},
    {"2c2d3h4s7c8d9h", 1, true, "kickers below the best three do not count"},
    {"AcAdKhQsJc3d2h", 1, false, "the best one pair"},
    {"2c2d3h3s5c7d8h", 2, false, "the lowest two pair here"},
    {"2c2d3h3s4c4d8h", 2, false, "three pairs: the best two play, the kicker is the next best"},
    {"3c3d4h4s2c2d8h", 2, true, "the third pair's card is only one kicker"},
    {"3c3d4h4s2c2dTh", 2, false, "a higher kicker than the third pair"},
    {"AcAdKhKsQcQd2h", 2, false, "the best two pair with a pair of queens"},
    {"AcAdKhKsQcJd2h", 2, true, "the queen kicker plays either way"},
    {"2c2d2h4s5c7d8h", 3, false, "the lowest trips with these kickers"},
    {"AcAdAhKsQc3d2h", 3, false, "the best trips"},
    {"Ac2d3h4s5c8d9h", 4, false, "the wheel is the lowest straight"},
    {"2d3h4s5c6c8d9h", 4, false, "a six-high straight beats the wheel"},
    {"Ac2d3h4s5c6c9h", 4, true, "the ace plays low only when no higher straight exists"},
    {"Tc9d8h7s6c5d4h", 4, false, "seven in a row: the top five play"},
    {"AcKdQhJsTc2d3h", 4, false, "the best straight"},
    {"2c3c4c5c7c9dTh", 5, false, "the lowest flush here"},
    {"2c3c4c5c7c8c9h", 5, false, "six of a suit: the top five play"},
    {"AcKcQcJc9c8c7c", 5, false, "seven of a suit, no straight"},
    {"AhKhQhJh9h2c2d", 5, true, "a pair beside the flush does not count"},
    {"2c2d2h3s3c4d5h", 6, false, "the lowest full house"},
    {"2c2d2h3s3c3d5h", 6, false, "two trips: the higher trips over a pair of the lower"},
    {"3c3d3h2s2c2d5h", 6, true, "the same cards in another order"},
    {"3c3d3h2s2c4d4h", 6, false, "the higher pair of two beside trips"},
    {"AcAdAhKsKcKd5h", 6, false, "the best full house"},
    {"2c2d2h2s3c3d3h", 7, false, "the lowest quads: trips beside them are one kicker"},
    {"2c2d2h2s3c4d5h", 7, false, "a higher kicker"},
    {"2c2d2h2s5c5d3h", 7, true, "a pair beside quads is one kicker too"},
    {"2c2d2h2s3c4dAh", 7, false, "the kicker decides quads"},
    {"AcAdAhAsKcKdKh", 7, false, "the best quads"},
    {"Ac2c3c4c5c6dKh", 8, false, "the steel wheel"},
    {"Ac2c3c4c5c6c7c", 8, false, "a seven-high straight flush over the wheel"},
    {"9h8h7h6h5hAcAd", 8, false, "nine-high"},
    {"AsKsQsJsTs9s8s", 8, false, "the royal flush"},
};

TEST(HandRank, OrdersHandsAsTheRulesDo) {
  HandRank previous = 0;
  for (const OrderRow& row : kOrder) {
    SCOPED_TRACE(std::string(row.hand) + ": " + row.why);
    const HandRank rank = rankOfText(row.hand);
    EXPECT_EQ(handCategory(rank), row.category);
    if (row.tiesPrevious)
      EXPECT_EQ(rank, previous);
    else
      EXPECT_GT(rank, previous);
    previous = rank;
  }
}

// Fewer than seven cards: a missing card is the worst kicker, and five cards rank as themselves.
TEST(HandRank, ShortHandsRankWithMissingKickersLowest) {
  struct Row {
    const char* lower;
    const char* higher;
  };
  constexpr Row kRows[] = {
      {"AcAd", "AcAd2h"},              // a pair with no kickers below one with a kicker
      {"AcAdKh", "AcAdKh2s"},          // one more kicker
      {"AcAdKhQsJc", "AcAdKhQsJc2d"},  // five cards ranked, the sixth adds nothing ...
      {"2c3d4h5s7c", "AcKdQhJs9c"},    // ... and five-card high cards order by every card
      {"KcQdJhTs9c", "AcKdQhJsTc"},
      {"2c3c4c5c7c", "2d3d4d5d8d"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.lower) + " < " + row.higher);
    const bool samePlayingFive = std::string_view(row.lower) == "AcAdKhQsJc";
    if (samePlayingFive)
      EXPECT_EQ(rankOfText(row.lower), rankOfText(row.higher));
    else
      EXPECT_LT(rankOfText(row.lower), rankOfText(row.higher));
  }
}

TEST(Cards, ParsesCardText) {
  struct Row {
    const char* text;
    std::vector<CardIndex> expected;  // suit * 13 + rank
  };
  const Row kRows[] = {
      {"", {}},           {"2c", {0}},         {"As", {51}},
      {"AhKd", {38, 24}}, {"Ah Kd", {38, 24}}, {" Td  9s ", {21, 46}},
      {"ah", {38}},       {"ahkd", {38, 24}},  {"tdQs", {21, 49}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(parseCards(row.text), row.expected);
  }
}

TEST(Cards, RejectsWhatIsNotCardText) {
  for (const char* text : {"A", "Ahk", "xh", "AH", "aH", "1c", "10c", "Ax", "Ah,Kd", "AhAh",
                           "Ah Kd Ah", "Ah\tKd", "Kd-"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parseCards(text), std::nullopt);
  }
}

TEST(Cards, TextRoundTrips) {
  for (CardIndex c = 0; c < kCards; ++c) EXPECT_EQ(parseCards(cardText(c)), std::vector{c});
}

}  // namespace
}  // namespace holdem::odds
