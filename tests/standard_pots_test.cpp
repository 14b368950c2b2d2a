// The side pots: a few layouts written out, then many random all-in situations against a
// chip-by-chip computation of who may win each chip.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "standard/pots.h"

namespace holdem::standard {
namespace {

using Seats = std::array<std::int32_t, kSeatCount>;
using Live = std::array<bool, kSeatCount>;

struct PayCase {
  const char* name;
  Seats putIn;
  Live inHand;
  Seats value;
  int firstSeat;
  Seats paid;
};

// clang-format off
const std::array<PayCase, 6> kPayCases{{
    // name                                    put in                       in hand                                  hand values               first  paid
    {"one pot, one winner",                   {10,10,10,0,0,0,0,0},        {1,1,1,0,0,0,0,0},                       {5,9,1,0,0,0,0,0},        1, {0,30,0,0,0,0,0,0}},
    {"a short all-in wins only the main pot", {3,10,10,0,0,0,0,0},         {1,1,1,0,0,0,0,0},                       {9,5,1,0,0,0,0,0},        1, {9,14,0,0,0,0,0,0}},
    {"a folded seat's chips stay in the pot", {10,10,6,0,0,0,0,0},         {1,1,0,0,0,0,0,0},                       {9,5,0,0,0,0,0,0},        1, {26,0,0,0,0,0,0,0}},
    {"the odd chip goes left of the button",  {3,3,3,0,0,0,0,0},           {1,1,1,0,0,0,0,0},                       {7,1,7,0,0,0,0,0},        1, {4,0,5,0,0,0,0,0}},
    {"an uncalled bet comes back",            {4,12,0,0,0,0,0,0},          {1,1,0,0,0,0,0,0},                       {1,9,0,0,0,0,0,0},        1, {0,16,0,0,0,0,0,0}},
    {"a fold above every seat in comes back", {3,10,5,0,0,0,0,0},          {1,0,1,0,0,0,0,0},                       {9,0,5,0,0,0,0,0},        1, {9,5,4,0,0,0,0,0}},
}};
// clang-format on

TEST(StandardPots, LayoutsWrittenOut) {
  for (const PayCase& c : kPayCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(payPots(splitPots(c.putIn, c.inHand), c.value, c.firstSeat), c.paid);
  }
}

// Chip by chip: the k-th chip of every seat's stack lies in layer k; a layer's chips are won by
// the seats still in that reached it. Consecutive layers with the same seats are one pot; the
// chips of a layer that no seat still in reached go back to the seats that put them in.
Seats paidChipByChip(const Seats& putIn, const Live& inHand, const Seats& value, int firstSeat) {
  struct Layer {
    std::int64_t chips;
    std::array<bool, kSeatCount> eligible;
  };
  std::vector<Layer> pots;
  Seats paid{};
  const std::int32_t top = *std::max_element(putIn.begin(), putIn.end());
  for (std::int32_t k = 1; k <= top; ++k) {
    Layer layer{0, {}};
    bool any = false;
    for (int s = 0; s < kSeatCount; ++s) {
      if (putIn[s] >= k) ++layer.chips;
      layer.eligible[s] = inHand[s] && putIn[s] >= k;
      any = any || layer.eligible[s];
    }
    if (!any)
      for (int s = 0; s < kSeatCount; ++s) paid[s] += putIn[s] >= k;
    else if (!pots.empty() && pots.back().eligible == layer.eligible)
      pots.back().chips += layer.chips;
    else
      pots.push_back(layer);
  }
  for (const Layer& pot : pots) {
    std::int32_t best = std::numeric_limits<std::int32_t>::min();
    for (int s = 0; s < kSeatCount; ++s)
      if (pot.eligible[s]) best = std::max(best, value[s]);
    std::vector<int> winners;  // in ring order from firstSeat
    for (int i = 0; i < kSeatCount; ++i) {
      const int s = (firstSeat + i) % kSeatCount;
      if (pot.eligible[s] && value[s] == best) winners.push_back(s);
    }
    const auto n = static_cast<std::int64_t>(winners.size());
    for (std::size_t i = 0; i < winners.size(); ++i)
      paid[winners[i]] +=
          static_cast<std::int32_t>(pot.chips / n + (static_cast<std::int64_t>(i) < pot.chips % n));
  }
  return paid;
}

TEST(StandardPots, ManyRandomAllInsAgreeWithTheChipByChipPayout) {
  std::mt19937 rng(20261222);
  constexpr int kRounds = 20000;
  for (int round = 0; round < kRounds; ++round) {
    Seats putIn{}, value{};
    Live inHand{};
    bool anyIn = false;
    for (int s = 0; s < kSeatCount; ++s) {
      putIn[s] = static_cast<std::int32_t>(rng() % 5 == 0 ? 0 : rng() % 40);
      inHand[s] = putIn[s] > 0 && rng() % 3 != 0;
      value[s] = static_cast<std::int32_t>(rng() % 4);  // few values: many ties
      anyIn = anyIn || inHand[s];
    }
    if (!anyIn) continue;
    const int firstSeat = static_cast<int>(rng() % kSeatCount);
    const Seats paid = payPots(splitPots(putIn, inHand), value, firstSeat);
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(paid, paidChipByChip(putIn, inHand, value, firstSeat));
    ASSERT_EQ(std::accumulate(paid.begin(), paid.end(), 0),
              std::accumulate(putIn.begin(), putIn.end(), 0));
  }
}

}  // namespace
}  // namespace holdem::standard
