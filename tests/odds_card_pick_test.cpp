// The sampler's card pick: the n-th card of a mask of cards, by the search and, where the
// processor has it, by the bit deposit, which must pick the same card for a seed to deal alike.
#include <gtest/gtest.h>

#include <cstdint>

#include "odds/card_pick.h"

namespace holdem::odds::detail {
namespace {

constexpr std::uint64_t kWholeDeck = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kOddCards = 0xAAAAAAAAAAAAAull;  // 1, 3, 5, ... 51

struct PickCase {
  const char* name;
  std::uint64_t cards;
  std::uint32_t n;
  CardIndex card;
};
const PickCase kPicks[] = {
    {"whole deck, first", kWholeDeck, 0, 0},
    {"whole deck, 14th", kWholeDeck, 13, 13},
    {"whole deck, last", kWholeDeck, 51, 51},
    {"four cards, first", 1ull << 3 | 1ull << 17 | 1ull << 40 | 1ull << 51, 0, 3},
    {"four cards, second", 1ull << 3 | 1ull << 17 | 1ull << 40 | 1ull << 51, 1, 17},
    {"four cards, third", 1ull << 3 | 1ull << 17 | 1ull << 40 | 1ull << 51, 2, 40},
    {"four cards, fourth", 1ull << 3 | 1ull << 17 | 1ull << 40 | 1ull << 51, 3, 51},
    {"odd cards, 11th", kOddCards, 10, 21},
    {"odd cards, last", kOddCards, 25, 51},
    {"one card below the middle", 1ull << 31, 0, 31},
    {"one card above the middle", 1ull << 32, 0, 32},
    {"only cards above the middle", 1ull << 33 | 1ull << 34 | 1ull << 50, 2, 50},
    {"whole deck less its first half", kWholeDeck & ~0xFFFFFFFFull, 0, 32},
};

TEST(CardPick, TheSearchPicksTheNthCard) {
  for (const PickCase& c : kPicks) EXPECT_EQ(nthCardBySearch(c.cards, c.n), c.card) << c.name;
}

TEST(CardPick, TheBitDepositPicksTheSameCard) {
  if (!__builtin_cpu_supports("bmi2")) GTEST_SKIP() << "no bit deposit on this processor";
  for (const PickCase& c : kPicks) EXPECT_EQ(nthCardByDeposit(c.cards, c.n), c.card) << c.name;
}

}  // namespace
}  // namespace holdem::odds::detail
