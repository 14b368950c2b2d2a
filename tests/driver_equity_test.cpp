// holdem-cli --equity: the JSON object, exact and seeded answers, and the refusals with their one
// line "--equity: REASON" and exit code 2.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/support/run_program.h"

namespace {

using holdem::testing::ProgramRun;
using holdem::testing::runCommandLine;

std::string withoutTime(const std::string& line) { return line.substr(0, line.find(",\"ms\"")); }

// True when the line is {"players":[{"input":"...","win":x,"tie":x,"equity":x}, ...],
// "method":"exact"|"sampled","trials":n,"stderr":x,"threads":n,"ms":x} and a newline, with the
// chances written with six decimals between 0 and 1.
bool isEquityLine(const std::string& line) {
  std::size_t at = 0;
  const auto take = [&](std::string_view text) {
    if (line.compare(at, text.size(), text) != 0) return false;
    at += text.size();
    return true;
  };
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
    return at - from;
  };
  const auto chance = [&] {
    const std::size_t from = at;
    if (!(take("0.") || take("1.")) || digits() != 6) return false;
    return std::stod(line.substr(from, at - from)) <= 1;
  };
  const auto whole = [&] { return digits() > 0; };
  if (!take("{\"players\":[")) return false;
  do {
    if (!take("{\"input\":\"")) return false;
    at = line.find('"', at);
    if (at == std::string::npos) return false;
    ++at;
    if (!(take(",\"win\":") && chance() && take(",\"tie\":") && chance() && take(",\"equity\":") &&
          chance() && take("}")))
      return false;
  } while (take(","));
  return take("],\"method\":") && (take("\"exact\"") || take("\"sampled\"")) &&
         take(",\"trials\":") && whole() && take(",\"stderr\":") && chance() &&
         take(",\"threads\":") && whole() && take(",\"ms\":") && whole() && take(".") &&
         digits() == 3 && take("}\n") && at == line.size();
}

TEST(DriverEquity, PrintsOneJsonObject) {
  for (const char* arguments : {
           "--equity AhKh QsQc",
           "--equity 'QQ+, AKs' ATo+ random --seed 3 --threads 2",
           "--equity 7c7d random random --board 'Ac 8d 7h' --dead 2s --error 0.01",
           "--equity 15% 'A5s-A2s,99-66' --samples 3000 --seed 1",
           "--equity AhKh random random random random random random random --error 0.005",
       }) {
    SCOPED_TRACE(arguments);
    const ProgramRun run = runCommandLine(HOLDEM_CLI_PROGRAM, arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(isEquityLine(run.out)) << run.out;
  }
}

TEST(DriverEquity, ExactPreFlopHandAgainstHand) {
  EXPECT_EQ(withoutTime(runCommandLine(HOLDEM_CLI_PROGRAM, "--equity AhKh QsQc --threads 1").out),
            "{\"players\":[{\"input\":\"AhKh\",\"win\":0.460179,\"tie\":0.003932,"
            "\"equity\":0.462145},{\"input\":\"QsQc\",\"win\":0.535890,\"tie\":0.003932,"
            "\"equity\":0.537855}],\"method\":\"exact\",\"trials\":1712304,\"stderr\":0.000000,"
            "\"threads\":1");
}

TEST(DriverEquity, ASeedRepeatsTheAnswerAndKeepsTheSampleLimit) {
  const std::string arguments = "--equity 'JJ+,AK' random --seed 9 --samples 5000 --threads 3";
  const ProgramRun first = runCommandLine(HOLDEM_CLI_PROGRAM, arguments),
                   second = runCommandLine(HOLDEM_CLI_PROGRAM, arguments);
  EXPECT_EQ(withoutTime(first.out), withoutTime(second.out));
  EXPECT_NE(first.out.find("\"method\":\"sampled\",\"trials\":5000,"), std::string::npos)
      << first.out;
}

TEST(DriverEquity, BadInputEndsWithItsReason) {
  struct Row {
    const char* arguments;
    const char* reason;
  };
  const Row kRows[] = {
      {"--equity AhKh", "fewer than 2 players"},
      {"--equity AhKh QsQc --board Ah2c3d", "the card Ah is given twice"},
      {"--equity AhKh KhQd", "the card Kh is given twice"},
      {"--equity AhAh QsQc", "the card Ah is given twice"},
      {"--equity AhKh QsQc --dead 'Qs'", "the card Qs is given twice"},
      {"--equity AhKh QsQc --board 2c3d", "the board has 0, 3, 4 or 5 cards, not 2"},
      {"--equity AhAs AA --board Ad2c3d",
       "the range 'AA' is empty once the known cards are left out"},
      {"--equity AA AA AA", "no deal of the ranges uses every card once"},
      {"--equity AhKh QX", "'QX' is not a hand, a range or random"},
      {"--equity AhKh 'QQ+,'", "'QQ+,' is not a hand, a range or random"},
      {"--equity AhKh QsQc --board 2c3x4d", "'2c3x4d' is not a list of cards"},
      {"--equity AhKh QsQc --error 0", "--error must be a number above 0 and below 1"},
      {"--equity AhKh QsQc --error x", "--error must be a number above 0 and below 1"},
      {"--equity AhKh QsQc --samples 0", "--samples must be a whole number of at least 1"},
      {"--equity AhKh QsQc --seed -1", "--seed must be a whole number of at least 0"},
      {"--equity AhKh QsQc --threads 0", "--threads must be a whole number from 1 to 256"},
      {"--equity AhKh QsQc --board", "--board needs a value"},
      {"--equity AhKh QsQc --colour red", "unknown option --colour"},
      {"--equity r r r r r r r r r", "'r' is not a hand, a range or random"},
      {"--equity random random random random random random random random random",
       "more than 8 players"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.arguments);
    const ProgramRun run = runCommandLine(HOLDEM_CLI_PROGRAM, row.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, std::string("--equity: ") + row.reason + "\n");
  }
}

}  // namespace
