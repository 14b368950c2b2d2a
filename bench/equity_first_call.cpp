// The engine's first answer in a fresh process: one hand against one random hand pre-flop to a
// standard error of 0.001 on every core, timed from the call to its answer, so that it counts
// the thread pool's start and the first touch of the evaluator's tables but not the start of
// the process. Run bare, it starts itself afresh RUNS times (31 by default) and prints the
// quartiles in milliseconds; with --once it prints one run's milliseconds and samples.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "odds/showdown_equity.h"

namespace {

int once() {
  holdem::odds::EquityQuery query;
  query.players = {*holdem::odds::playerFromText("AhKh"), *holdem::odds::playerFromText("random")};
  const auto start = std::chrono::steady_clock::now();
  const holdem::odds::EquityOutcome outcome = holdem::odds::computeShowdownEquity(query, {});
  const auto stop = std::chrono::steady_clock::now();
  if (!outcome.answer) return 1;
  std::printf("%.3f %llu\n", std::chrono::duration<double, std::milli>(stop - start).count(),
              static_cast<unsigned long long>(outcome.answer->trials));
  return 0;
}

double quantile(const std::vector<double>& sorted, double q) {
  const double at = q * static_cast<double>(sorted.size() - 1);
  const auto i = static_cast<std::size_t>(at);
  const double next = i + 1 < sorted.size() ? sorted[i + 1] : sorted[i];
  return sorted[i] + (at - static_cast<double>(i)) * (next - sorted[i]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--once") == 0) return once();
  const int runs = argc > 1 ? std::atoi(argv[1]) : 31;
  const std::string command = std::string("'") + argv[0] + "' --once";
  std::vector<double> ms;
  for (int run = 0; run <= runs; ++run) {
    FILE* child = popen(command.c_str(), "r");
    if (!child) return 1;
    double took = 0;
    unsigned long long samples = 0;
    const bool read = std::fscanf(child, "%lf %llu", &took, &samples) == 2;
    if (pclose(child) != 0 || !read) return 1;
    if (run > 0) ms.push_back(took);  // the first run only warms the file cache
  }
  std::sort(ms.begin(), ms.end());
  std::printf("first answer in a fresh process, ms over %d runs: q1 %.3f median %.3f q3 %.3f\n",
              runs, quantile(ms, 0.25), quantile(ms, 0.5), quantile(ms, 0.75));
  return 0;
}
