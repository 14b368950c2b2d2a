// holdem-cli --odds: the JSON line and its exit code, reproducible with a seed, and the bad
// arguments that end with the usage line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct CliRun {
  std::string out;  // standard output, or standard error when `errors` was asked for
  int exitCode = -1;
};

// Runs the driver with the arguments (shell words); `errors` keeps standard error instead.
CliRun runCli(const std::string& arguments, bool errors = false) {
  const std::string command = std::string("'") + HOLDEM_CLI + "' " + arguments +
                              (errors ? " 2>&1 >/dev/null" : " 2>/dev/null");
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
    run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// True when the line is {"win":x,"tie":x,"lose":x,"method":"exact"|"sampled","trials":n,
// "stderr":x,"ms":x} and a newline, the chances and the error between 0 and 1.
bool isOddsLine(const std::string& line) {
  std::size_t at = 0;
  const auto take = [&](std::string_view text) {
    if (line.compare(at, text.size(), text) != 0) return false;
    at += text.size();
    return true;
  };
  const auto number = [&](double low, double high) {
    const char* begin = line.c_str() + at;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || *begin == '-' || *begin == '+' || value < low || value > high) return false;
    at += static_cast<std::size_t>(end - begin);
    return true;
  };
  constexpr double kAny = 1e300;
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
  const Row kRows[] = {
      {"--odds AhAs --opponents 1", "sampled"},
      {"--odds 'Ah As' --board 'Kd 7c 2s' --opponents 2", "exact"},
      {"--odds AhKh --board QhJhTh2c3d --opponents 7 --samples 5000", "sampled"},
      {"--odds AhKh --board QhJhTh2c --opponents 1 --seed 4", "exact"},
      {"--seed 4 --odds 7c2d --opponents 3 --samples 100", "sampled"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.arguments);
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(isOddsLine(run.out)) << run.out;
    EXPECT_NE(run.out.find(std::string("\"method\":\"") + row.method + "\""), std::string::npos);
  }
}

TEST(DriverOdds, TheSampleLimitAndTheSeedAreKept) {
  const std::string arguments = "--odds QdJd --board Td9c2s --opponents 4 --samples 3000 --seed 9";
  const CliRun first = runCli(arguments);
  const CliRun second = runCli(arguments);
  EXPECT_NE(first.out.find("\"trials\":3000,"), std::string::npos) << first.out;
  // Everything but the time taken repeats.
  const auto withoutTime = [](const std::string& line) {
    return line.substr(0, line.find("\"ms\""));
  };
  EXPECT_EQ(withoutTime(first.out), withoutTime(second.out));
}

TEST(DriverOdds, TheRoyalFlushOnTheRiverWins) {
  const CliRun run = runCli("--odds AhKh --board QhJhTh2c3d --opponents 1");
  EXPECT_EQ(run.out.substr(0, run.out.find(",\"ms\"")),
            "{\"win\":1.000000,\"tie\":0.000000,\"lose\":0.000000,\"method\":\"exact\","
            "\"trials\":990,\"stderr\":0.000000");
}

// Two deuces against seven hands on this river almost never win: the samples may hold no win at
// all, and the error must still say how far off the chance may be.
TEST(DriverOdds, ASampledAnswerNeverReportsAZeroError) {
  const CliRun run = runCli("--odds '2c 2d' --board 'Ah Kd Qs Jc 9h' --opponents 7 --seed 1");
  const auto at = run.out.find("\"stderr\":");
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"method\":\"sampled\""), std::string::npos);
  EXPECT_GT(std::strtod(run.out.c_str() + at + 9, nullptr), 0.0001) << run.out;
}

TEST(DriverOdds, BadArgumentsPrintTheUsage) {
  for (const char* arguments : {
           "--odds AhAh --opponents 1",                       // the same card twice
           "--odds AhKd --board Ah2c3c --opponents 1",        // a hole card on the board
           "--odds Ah --opponents 1",                         // one hole card
           "--odds AhKdQc --opponents 1",                     // three
           "--odds AhKx --opponents 1",                       // not a card
           "--odds AhKd --board 2c --opponents 1",            // a board of one card
           "--odds AhKd --board 2c3c --opponents 1",          // of two
           "--odds AhKd --board 2c3c4c5c6c7c --opponents 1",  // of six
           "--odds AhKd",                                     // no opponents
           "--odds AhKd --opponents 0",                       // too few
           "--odds AhKd --opponents 8",                       // too many
           "--odds AhKd --opponents x",                       // not a number
           "--odds AhKd --opponents 1 --samples 0",           // no samples
           "--odds AhKd --opponents 1 --samples -5",
           "--odds AhKd --opponents",       // a missing value
           "--board 2c3c4c --opponents 1",  // the odds options without --odds
           "--opponents 2",
       }) {
    SCOPED_TRACE(arguments);
    const CliRun run = runCli(arguments, /*errors=*/true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out.rfind("usage: holdem-cli ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("--odds HOLE"), std::string::npos);
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line";
  }
}

}  // namespace
