// Prints the pre-flop ranking of preflop_ranking.cpp: every hand class by its exact equity
// against one random hand, all-in before the flop (one representative combination each: the
// suits do not change a class's equity against a random hand). Run by hand when the ranking's
// rule changes; its output is pasted into the table.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "odds/showdown_equity.h"

int main() {
  using namespace holdem::odds;
  struct Row {
    HandClass c;
    double equity;
  };
  std::vector<Row> rows;
  for (int i = 0; i < kHandClasses; ++i) {
    const HandClass c = classAtGrid(i);
    EquityQuery query;
    query.players = {PlayerCards{{classCombos(c).front()}, false}, PlayerCards{{}, true}};
    EquityOptions options;
    options.exactBudget = ~std::uint64_t{0};
    rows.push_back({c, computeShowdownEquity(query, options).answer->players[0].equity});
  }
  // The stronger first; equal equities keep the grid's order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.equity > b.equity; });
  for (const Row& r : rows) std::printf("%s %.6f\n", classText(r.c).c_str(), r.equity);
}
