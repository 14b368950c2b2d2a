// The hand evaluator on seeded seven-card sets, and a whole showdown of eight seats.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "classic/showdown.h"
#include "eval/hand_score.h"
#include "headless_desktop.h"
#include "present/table_texts.h"
#include "support/silent_play.h"

namespace holdem {
namespace {

constexpr int kSetCount = 4096;
constexpr int kDealCount = 256;
constexpr std::uint32_t kSeed = 20240;

// The checksums of the seeded sets and deals, recorded: a different figure means the evaluator
// or the showdown computes something else, and its time says nothing.
constexpr std::uint32_t kScoreChecksum = 1966756482u;
constexpr std::int64_t kShowdownChecksum = 516510;

std::vector<Card> fullDeck() {
  std::vector<Card> deck;
  for (int i = 0; i < kDeckSize; ++i) deck.push_back({i / kRankCount, i % kRankCount});
  return deck;
}

std::vector<SevenCards> seededSets() {
  std::mt19937 generator(kSeed);
  auto deck = fullDeck();
  std::vector<SevenCards> sets(kSetCount);
  for (auto& set : sets) {
    std::shuffle(deck.begin(), deck.end(), generator);
    std::copy_n(deck.begin(), kSevenCards, set.begin());
  }
  return sets;
}

void BM_ScoreStrength(benchmark::State& state) {
  const auto sets = seededSets();
  std::uint32_t checksum = 0;
  for (auto _ : state) {
    checksum = 0;
    for (const auto& set : sets) {
      const HandScore s = scoreStrength(set, Stage::Showdown);
      checksum = checksum * 31 + static_cast<std::uint32_t>(s.strength * 131 + s.tieBreak) +
                 s.straightDraw + s.flushDraw + s.suited;
    }
    benchmark::DoNotOptimize(checksum);
  }
  if (checksum != kScoreChecksum) {
    state.SkipWithError(
        ("checksum " + std::to_string(checksum) + ", recorded " + std::to_string(kScoreChecksum))
            .c_str());
    return;
  }
  state.SetItemsProcessed(state.iterations() * kSetCount);
  state.counters["checksum"] = checksum;
}
BENCHMARK(BM_ScoreStrength);

// A window that draws nothing and counts the message boxes.
class NullDesktop : public HeadlessDesktop {
public:
  void message(std::string_view, std::string_view) override { ++messages; }
  int messages = 0;
};

// Seeded deals of the eight seats' hole cards and the board.
struct Deal {
  std::array<HoleCards, kSeatCount> hole;
  Board board;
};

std::vector<Deal> seededDeals() {
  std::mt19937 generator(kSeed);
  auto deck = fullDeck();
  std::vector<Deal> deals(kDealCount);
  for (auto& deal : deals) {
    std::shuffle(deck.begin(), deck.end(), generator);
    int next = 0;
    for (auto& hole : deal.hole) {
      hole[0] = deck[next++];
      hole[1] = deck[next++];
    }
    for (auto& c : deal.board) c = deck[next++];
  }
  return deals;
}

TableState showdownTable() {
  TableState ts;
  ts.stage = Stage::Showdown;
  ts.blindSeat = 1;
  ts.pot = 25;
  ts.initialCash = 1200;
  ts.untilMargin = 600;
  ts.folded[Geek] = 1;  // one seat out, as in most hands
  return ts;
}

void playDeal(TableState& ts, ClassicContext play, const Deal& deal) {
  constexpr std::int32_t kCash = 1000;
  ts.hole = deal.hole;
  ts.board = deal.board;
  ts.cash.fill(kCash);
  ts.potPaid = 0;
  showdown(ts, play);
}

// One pass over the deals, untimed: what two seats end with and the result line's length.
std::int64_t showdownChecksum(const std::vector<Deal>& deals) {
  NullDesktop desktop;
  bench::SilentPlay silent(desktop);
  TableState ts = showdownTable();
  std::int64_t checksum = 0;
  for (const Deal& deal : deals) {
    playDeal(ts, silent.classic(), deal);
    checksum +=
        ts.cash[You] + ts.cash[Robot] + static_cast<std::int64_t>(resultLine(ts.result).size());
  }
  return checksum;
}

void BM_Showdown(benchmark::State& state) {
  const auto deals = seededDeals();
  const std::int64_t checksum = showdownChecksum(deals);
  if (checksum != kShowdownChecksum) {
    state.SkipWithError(
        ("checksum " + std::to_string(checksum) + ", recorded " + std::to_string(kShowdownChecksum))
            .c_str());
    return;
  }
  NullDesktop desktop;
  bench::SilentPlay silent(desktop);
  TableState ts = showdownTable();
  std::size_t deal = 0;
  std::int64_t paid = 0;
  for (auto _ : state) {
    playDeal(ts, silent.classic(), deals[deal]);
    deal = (deal + 1) % deals.size();
    paid += ts.cash[You] + ts.cash[Robot];
    benchmark::DoNotOptimize(paid);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["checksum"] = static_cast<double>(checksum);
}
BENCHMARK(BM_Showdown);

}  // namespace
}  // namespace holdem
