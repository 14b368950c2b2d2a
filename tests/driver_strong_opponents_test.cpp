// holdem-cli --opponents as a program: the values it takes and refuses, the classic opponents
// being the game without the option, a seeded strong match deciding the same at every run, and
// the summary's big bets per 100 hands.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace holdem::testing {
namespace {

using ::testing::HasSubstr;

// The summary of a simulation, but for the speed it measures.
std::string summaryOf(const std::vector<std::string>& args) {
  return simulationSummary(HOLDEM_CLI_PROGRAM, args);
}

// The numbers of the array that follows key, its nested brackets flattened.
std::vector<double> numbersOf(const std::string& line, const std::string& key) {
  std::vector<double> numbers;
  const auto at = line.find("\"" + key + "\":[");
  if (at == std::string::npos) return numbers;
  const char* p = line.c_str() + at + key.size() + 4;  // past "key":[
  for (int depth = 1; depth > 0;) {
    if (*p == '[') {
      ++depth, ++p;
    } else if (*p == ']') {
      --depth, ++p;
    } else if (*p == ',') {
      ++p;
    } else {
      char* end = nullptr;
      numbers.push_back(std::strtod(p, &end));
      if (end == p) break;
      p = end;
    }
  }
  return numbers;
}

std::vector<std::string> simulation(const char* opponents, const char* policy, const char* seed) {
  return {"--rules", "standard", "--opponents", opponents, "--simulate",
          "400",     "--policy", policy,        "--seed",  seed};
}

TEST(DriverStrongOpponents, ValuesTakenAndRefused) {
  struct Refused {
    const char* name;
    std::vector<std::string> args;
  };
  const Refused kRefused[]{
      {"an unknown kind", {"--rules", "standard", "--opponents", "weak", "--simulate", "5"}},
      {"capitals", {"--rules", "standard", "--opponents", "Strong", "--simulate", "5"}},
      {"strong under the classic rules", {"--opponents", "strong", "--simulate", "5"}},
      {"an unknown policy", {"--rules", "standard", "--simulate", "5", "--policy", "tight"}},
  };
  for (const Refused& r : kRefused) {
    const ProgramRun run = runProgram(HOLDEM_CLI_PROGRAM, r.args);
    EXPECT_EQ(run.exitCode, 2) << r.name;
    EXPECT_THAT(run.err, HasSubstr("[--opponents classic|strong|mixed]")) << r.name;
  }
  // The odds' opponent count keeps its number.
  const ProgramRun odds = runProgram(HOLDEM_CLI_PROGRAM, {"--odds", "AhAd", "--opponents", "2",
                                                          "--seed", "1", "--samples", "1000"});
  EXPECT_EQ(odds.exitCode, 0) << odds.err;
}

TEST(DriverStrongOpponents, HelpListsThePoliciesAndTheOpponents) {
  const ProgramRun run = runProgram(HOLDEM_CLI_PROGRAM, {"--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* word : {"passive", "aggressive", "random", "solid", "top20", "classic", "strong",
                           "mixed", "bbPer100Ci", "newgame", "cardback N"})
    EXPECT_THAT(run.out, HasSubstr(word));
}

TEST(DriverStrongOpponents, ClassicOpponentsAreTheGameWithoutTheOption) {
  for (const char* policy : {"random", "solid"})
    EXPECT_EQ(
        summaryOf(simulation("classic", policy, "5")),
        summaryOf({"--rules", "standard", "--simulate", "400", "--policy", policy, "--seed", "5"}))
        << policy;
}

TEST(DriverStrongOpponents, ASeededMatchDecidesTheSameAtEveryRun) {
  for (const char* opponents : {"strong", "mixed"}) {
    const std::string first = summaryOf(simulation(opponents, "random", "8"));
    EXPECT_EQ(summaryOf(simulation(opponents, "random", "8")), first) << opponents;
    EXPECT_NE(summaryOf(simulation(opponents, "random", "9")), first) << opponents;
    EXPECT_THAT(first, HasSubstr("\"violation\":null")) << opponents;
  }
}

// Every seat's figure lies in its interval; the chips won and lost add up to nothing, so the
// seats' figures cannot all have one sign.
TEST(DriverStrongOpponents, TheSummaryGivesEverySeatsBigBetsPer100) {
  for (const char* policy : {"passive", "aggressive", "random", "solid", "top20"}) {
    SCOPED_TRACE(policy);
    const std::string line = summaryOf(simulation("mixed", policy, "3"));
    const std::vector<double> rates = numbersOf(line, "bbPer100");
    const std::vector<double> intervals = numbersOf(line, "bbPer100Ci");
    ASSERT_EQ(rates.size(), 8u) << line;
    ASSERT_EQ(intervals.size(), 16u) << line;
    int positive = 0;
    for (std::size_t seat = 0; seat < 8; ++seat) {
      EXPECT_LE(intervals[2 * seat], rates[seat]) << "seat " << seat;
      EXPECT_GE(intervals[2 * seat + 1], rates[seat]) << "seat " << seat;
      positive += rates[seat] > 0;
    }
    EXPECT_GT(positive, 0);
    EXPECT_LT(positive, 8);
    EXPECT_THAT(line, HasSubstr("\"strongSeatsBbPer100\":"));
  }
  EXPECT_THAT(summaryOf({"--simulate", "50", "--seed", "1"}), HasSubstr("\"bbPer100Ci\":[["));
}

}  // namespace
}  // namespace holdem::testing
