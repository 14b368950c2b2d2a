// Writes preflop_equity.inc: every starting-hand class's equity against one, two, four and
// seven random hands, by seeded sampling with the odds module's evaluator. Run once; its output
// is committed. `holdem-preflop-table > src/strong/preflop_equity.inc`
#include <array>
#include <cstdio>
#include <thread>
#include <vector>

#include "odds/hand_rank.h"
#include "odds/random.h"
#include "strong/combos.h"

namespace {

using namespace holdem;
using namespace holdem::strong;

constexpr std::array<int, 4> kOpponentCounts{1, 2, 4, 7};
constexpr int kSamples = 400'000;  // a standard error of at most 0.0008 per figure
constexpr std::uint64_t kSeed = 20261225;

// One representative combination of the class: clubs, and diamonds for the second card of a
// pair or an offsuit hand.
Combo representative(int handClass) {
  const int row = handClass / 13, column = handClass % 13;
  const int high = std::max(row, column), low = std::min(row, column);
  const bool suited = row > column;
  const CardIndex a = odds::cardIndex(0, high), b = odds::cardIndex(suited ? 0 : 1, low);
  return {std::min(a, b), std::max(a, b)};
}

double equityAgainst(int handClass, int opponents) {
  odds::SampleRandom random(kSeed + handClass * 16 + opponents);
  const Combo own = representative(handClass);
  double share = 0;
  for (int s = 0; s < kSamples; ++s) {
    std::uint64_t used = comboMask(own);
    const auto draw = [&] {
      for (;;) {
        const CardIndex c = static_cast<CardIndex>(random.below(odds::kCards));
        if (!(used & cardBit(c))) {
          used |= cardBit(c);
          return c;
        }
      }
    };
    odds::Hand board;
    for (int i = 0; i < 5; ++i) board += draw();
    const odds::HandRank mine = odds::handRank(board + own.low + own.high);
    int ties = 1;
    bool lost = false;
    for (int o = 0; o < opponents && !lost; ++o) {
      const odds::HandRank theirs = odds::handRank(board + draw() + draw());
      if (theirs > mine) lost = true;
      ties += theirs == mine;
    }
    if (!lost) share += 1.0 / ties;
  }
  return share / kSamples;
}

}  // namespace

int main() {
  std::vector<std::array<double, kOpponentCounts.size()>> table(kHandClasses);
  std::vector<std::thread> workers;
  constexpr int kThreads = 4;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([t, &table] {
      for (int c = t; c < kHandClasses; c += kThreads)
        for (std::size_t k = 0; k < kOpponentCounts.size(); ++k)
          table[c][k] = equityAgainst(c, kOpponentCounts[k]);
    });
  for (auto& w : workers) w.join();
  std::printf("// Made by holdem-preflop-table (make_preflop_table.cpp); do not edit.\n");
  std::printf("// class, equity against 1, 2, 4 and 7 random hands; rows in class order.\n");
  std::printf("// clang-format off\n");
  for (int c = 0; c < kHandClasses; ++c)
    std::printf("{\"%s\", %.4f, %.4f, %.4f, %.4f},\n", handClassName(c).c_str(), table[c][0],
                table[c][1], table[c][2], table[c][3]);
  std::printf("// clang-format on\n");
}
