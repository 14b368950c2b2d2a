// Every one of the 133,784,560 seven-card sets: the category totals, and the order against the
// game's evaluator. Run by `make test-exhaustive`; the sets are split by their lowest card over
// a few threads, each with its own tally, merged at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "tests/support/game_hand_value.h"
#include "tests/support/rank_order_agreement.h"

namespace holdem::odds {
namespace {

constexpr unsigned kMaxThreads = 5;  // the machine is shared
constexpr int kSetSize = 7;

using Seven = std::array<CardIndex, kSetSize>;

// Calls visit(hand, cards) for every set whose lowest card is `lowest`.
template <typename Visit>
void forEachSetFrom(CardIndex lowest, Visit&& visit) {
  Seven cards{};
  cards[0] = lowest;
  const auto deeper = [&](auto&& self, int depth, CardIndex first, Hand hand) -> void {
    if (depth == kSetSize) {
      visit(hand, cards);
      return;
    }
    for (CardIndex c = first; c <= kCards - (kSetSize - depth); ++c) {
      cards[depth] = c;
      self(self, depth + 1, c + 1, hand + c);
    }
  };
  deeper(deeper, 1, lowest + 1, Hand{} + lowest);
}

// Runs work(lowest, tally) for every lowest card over the threads; returns the tallies.
template <typename Tally, typename Work>
std::vector<Tally> overAllSets(Work work) {
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
  std::vector<Tally> tallies(threads);
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      for (int lowest; (lowest = next++) <= kCards - kSetSize;) work(lowest, tallies[t]);
    });
  for (auto& thread : pool) thread.join();
  return tallies;
}

TEST(OddsExhaustive, SevenCardCategoryTotals) {
  using Counts = std::array<long long, 9>;
  Counts total{};
  for (const Counts& counts : overAllSets<Counts>([&](CardIndex lowest, Counts&counts) {
         forEachSetFrom(lowest, [&](Hand hand, const Seven&) {
           ++counts[handCategory(RankTables::rank(hand))];
         });
       }))
    for (int c = 0; c < 9; ++c) total[c] += counts[c];
  const Counts expected{23294460, 58627800, 31433400, 6461620, 6180020,
                        4047644,  3473184,  224848,   41584};
  EXPECT_EQ(total, expected);
}

TEST(OddsExhaustive, OrdersEverySevenCardSetAsTheGame) {
  auto tallies = overAllSets<test::RankOrderAgreement>(
      [&](CardIndex lowest, test::RankOrderAgreement& agreement) {
        forEachSetFrom(lowest, [&](Hand hand, const Seven& cards) {
          agreement.add(RankTables::rank(hand), test::gameHandValue(cards), cards);
        });
      });
  for (std::size_t t = 1; t < tallies.size(); ++t) tallies[0].merge(tallies[t]);
  EXPECT_EQ(tallies[0].disagreement(), "");
  EXPECT_EQ(tallies[0].distinctRanks(), 4824) << "distinct seven-card hand values";
}

}  // namespace
}  // namespace holdem::odds
