// holdem-cli --odds: the JSON line and its exit code, reproducible with a seed, and the bad
// arguments, each refused with its reason and the usage line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/support/run_program.h"

namespace {

using holdem::testing::ProgramRun;
using holdem::testing::runCommandLine;

// True when the line is {"win":x,"tie":x,"lose":x,"method":"exact"|"sampled","trials":n,
// "stderr":x,"ms":x} and a newline, the chances and the error between 0 and 1.
bool isOddsLine(const std::string& line) {
  // Read position shared by take and number. Each moves it only after a match, so the chain of &&
  // below walks the line from left to right and stops at the first piece that does not fit.
  std::size_t at = 0;
  const auto take = [&](std::string_view text) {
    // The position never passes the end of the line, because it only grows by text already
    // matched; compare therefore cannot throw, and a text longer than what is left simply compares
    // unequal.
    if (line.compare(at, text.size(), text) != 0) return false;
    at += text.size();
    return true;
  };
  const auto number = [&](double low, double high) {
    const char* begin = line.c_str() + at;
    char* end = nullptr;
    // strtod stops at the first character that is not part of the number, such as the comma before
    // the next key, so end gives both the length read and, when it equals begin, the sign that no
    // number stood here.
    const double value = std::strtod(begin, &end);
    // The sign is refused by its character, since the range alone would let "-0.000000" through:
    // minus zero is not less than 0.
    if (end == begin || *begin == '-' || *begin == '+' || value < low || value > high) return false;
    at += static_cast<std::size_t>(end - begin);
    return true;
  };
  // A finite ceiling for the fields without a natural limit, so that an infinite value is still
  // refused.
  constexpr double kAny = 1e300;
  // The keys must come in this order with no spaces between them, and the last test makes the
  // newline the end of the output, so a second line fails.
  return take("{\"win\":") && number(0, 1) && take(",\"tie\":") && number(0, 1) &&
         take(",\"lose\":") && number(0, 1) && take(",\"method\":") &&
         (take("\"exact\"") || take("\"sampled\"")) && take(",\"trials\":") && number(1, kAny) &&
         take(",\"stderr\":") && number(0, 1) && take(",\"ms\":") && number(0, kAny) &&
         take("}\n") && at == line.size();
}

TEST(DriverOdds, PrintsOneJsonLine) {
  struct Row {
    const char* arguments;
    const char* method;
  };
  // The expected method depends on how much is left to deal: one opponent before the flop is
  // sampled, a flop against two is exact, and even a full board is sampled against seven. The
  // quotes keep cards written with spaces together as one argument.
  const Row kRows[] = {
      {"--odds AhAs --opponents 1", "sampled"},
      {"--odds 'Ah As' --board 'Kd 7c 2s' --opponents 2", "exact"},
      {"--odds AhKh --board QhJhTh2c3d --opponents 7 --samples 5000", "sampled"},
      {"--odds AhKh --board QhJhTh2c --opponents 1 --seed 4", "exact"},
      {"--seed 4 --odds 7c2d --opponents 3 --samples 100", "sampled"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.arguments);
    const ProgramRun run = runCommandLine(HOLDEM_CLI_PROGRAM, row.arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(isOddsLine(run.out)) << run.out;
    EXPECT_NE(run.out.find(std::string("\"method\":\"") + row.method + "\""), std::string::npos);
  }
}

TEST(DriverOdds, TheSampleLimitAndTheSeedAreKept) {
  const std::string arguments = "--odds QdJd --board Td9c2s --opponents 4 --samples 3000 --seed 9";
  const ProgramRun first = runCommandLine(HOLDEM_CLI_PROGRAM, arguments);
  const ProgramRun second = runCommandLine(HOLDEM_CLI_PROGRAM, arguments);
  // The comma belongs to the search, or a count such as 30000 would match as well.
  EXPECT_NE(first.out.find("\"trials\":3000,"), std::string::npos) << first.out;
  // Everything but the time taken repeats.
  const auto withoutTime = [](const std::string& line) {
    // The time is the last field, so cutting there keeps every result.
    return line.substr(0, line.find("\"ms\""));
  };
  EXPECT_EQ(withoutTime(first.out), withoutTime(second.out));
}

TEST(DriverOdds, TheRoyalFlushOnTheRiverWins) {
  // The hand and the board use 7 cards and leave 45 unseen, so one opponent can hold 45 * 44 / 2 =
  // 990 different hands. Each is tried once and none beats a royal flush, which makes the whole
  // line predictable without a seed.
  const ProgramRun run =
      runCommandLine(HOLDEM_CLI_PROGRAM, "--odds AhKh --board QhJhTh2c3d --opponents 1");
  EXPECT_EQ(run.out.substr(0, run.out.find(",\"ms\"")),
            "{\"win\":1.000000,\"tie\":0.000000,\"lose\":0.000000,\"method\":\"exact\","
            "\"trials\":990,\"stderr\":0.000000");
}

// Two deuces against seven hands on this river almost never win: the samples may hold no win at
// all, and the error must still say how far off the chance may be.
TEST(DriverOdds, ASampledAnswerNeverReportsAZeroError) {
  const ProgramRun run = runCommandLine(
      HOLDEM_CLI_PROGRAM, "--odds '2c 2d' --board 'Ah Kd Qs Jc 9h' --opponents 7 --seed 1");
  const auto at = run.out.find("\"stderr\":");
  // Stops the test here, because the position is used as an offset into the output below.
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"method\":\"sampled\""), std::string::npos);
  // 9 is the length of "stderr": with its quotes and colon, so the number is read from just after
  // it. An error worked out only from the spread of the samples would be 0 if all of them were
  // lost.
  EXPECT_GT(std::strtod(run.out.c_str() + at + 9, nullptr), 0.0001) << run.out;
}

TEST(DriverOdds, BadArgumentsSayWhyBeforeTheUsage) {
  struct Row {
    const char* arguments;
    const char* reason;  // the first line of standard error
  };
  // Some rows also fix which fault is named first: 'Ah Kd Ah' is both a repeat and one card too
  // many, and the repeat is reported. In ahkx only kx is refused, so small letters are accepted
  // for ranks. The huge numbers must be reported as out of range with all their digits;
  // 18446744073709551615 is the largest unsigned 64-bit value and would turn into -1 if it were
  // stored as signed.
  const Row kRows[] = {
      {"--odds AhAh --opponents 1", "--odds: Ah is given twice"},
      {"--odds 'Ah Kd Ah' --opponents 1", "--odds: Ah is given twice"},
      {"--odds AhKd --board Ah2c3c --opponents 1",
       "--board: Ah is both in the hand and on the board"},
      {"--odds AhKd --board '2c 3c 2c' --opponents 1", "--board: 2c is given twice"},
      {"--odds Ah --opponents 1", "--odds: a hand is 2 cards, not 1"},
      {"--odds AhKdQc --opponents 1", "--odds: a hand is 2 cards, not 3"},
      {"--odds '' --opponents 1", "--odds: a hand is 2 cards, not 0"},
      {"--odds XxKd --opponents 1",
       "--odds: 'Xx' is not a card (a rank 2-9, T, J, Q, K or A, then a suit c, d, h or s)"},
      {"--odds AhKx --opponents 1",
       "--odds: 'Kx' is not a card (a rank 2-9, T, J, Q, K or A, then a suit c, d, h or s)"},
      {"--odds ahkx --opponents 1",
       "--odds: 'kx' is not a card (a rank 2-9, T, J, Q, K or A, then a suit c, d, h or s)"},
      {"--odds AhK --opponents 1",
       "--odds: 'K' is not a card (a rank 2-9, T, J, Q, K or A, then a suit c, d, h or s)"},
      {"--odds AhKd --board 2c3 --opponents 1",
       "--board: '3' is not a card (a rank 2-9, T, J, Q, K or A, then a suit c, d, h or s)"},
      {"--odds AhKd --board 2c --opponents 1", "--board: a board is 0, 3, 4 or 5 cards, not 1"},
      {"--odds AhKd --board 2c3c --opponents 1", "--board: a board is 0, 3, 4 or 5 cards, not 2"},
      {"--odds AhKd --board 2c3c4c5c6c7c --opponents 1",
       "--board: a board is 0, 3, 4 or 5 cards, not 6"},
      {"--odds AhKd", "--odds: --opponents K is missing"},
      {"--odds AhKd --opponents 0", "--opponents: 0 is not from 1 to 7"},
      {"--odds AhKd --opponents 8", "--opponents: 8 is not from 1 to 7"},
      {"--odds AhKd --opponents -1", "--opponents: -1 is not from 1 to 7"},
      {"--odds AhKd --opponents x", "--opponents: 'x' is not a whole number"},
      {"--odds AhKd --opponents 99999999999", "--opponents: 99999999999 is not from 1 to 7"},
      {"--odds AhKd --opponents 1 --samples 0", "--samples: 0 is not from 1 to 10000000000"},
      {"--odds AhKd --opponents 1 --samples -5", "--samples: -5 is not from 1 to 10000000000"},
      {"--odds AhKd --opponents 1 --samples 18446744073709551615",
       "--samples: 18446744073709551615 is not from 1 to 10000000000"},
      {"--odds AhKd --opponents 1 --dead 2c", "--dead: only with --equity"},
      {"--odds AhKd --opponents 1 --threads 2", "--threads: only with --equity"},
      {"--odds AhKd --opponents 1 --samples many", "--samples: 'many' is not a whole number"},
      {"--odds AhKd --opponents", "--opponents: the value is missing"},
      {"--odds", "--odds: the value is missing"},
      {"--board 2c3c4c --opponents 1", "--board: only with --odds or --equity"},
      {"--opponents 2", "--opponents: only with --odds"},
      {"--samples 2", "--samples: only with --odds or --equity"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.arguments);
    const ProgramRun run = runCommandLine(HOLDEM_CLI_PROGRAM, row.arguments);
    EXPECT_EQ(run.exitCode, 2);
    // Without a newline this is npos, and adding 1 wraps to 0: the usage then becomes the whole
    // text and fails the prefix test below.
    const std::size_t firstEnd = run.err.find('\n');
    EXPECT_EQ(run.err.substr(0, firstEnd), row.reason);
    const std::string usage = run.err.substr(firstEnd + 1);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(usage.rfind("usage: holdem-cli ", 0), 0u) << run.err;
    EXPECT_NE(usage.find("--odds HOLE"), std::string::npos);
    // The first newline must be the last character.
    EXPECT_EQ(usage.find('\n'), usage.size() - 1) << "the usage is one line";
  }
}

}  // namespace
