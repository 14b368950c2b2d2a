// holdem-cli --equity: the JSON object, exact and seeded answers, and the refusals with their one
// line "--OPTION: REASON" before the usage and exit code 2.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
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
           "--seed 2 --equity AhKh --board 'Ac 8d 7h' random --threads 2",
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

// Cards typed in lower case are the same cards, in the players, the board and the dead cards.
TEST(DriverEquity, LowerCaseCardsAreTheSameCards) {
  const std::string upper = withoutTime(
      runCommandLine(HOLDEM_CLI_PROGRAM, "--equity AhKh QsQc --board Tc9c2d --dead 3s --threads 1")
          .out);
  const std::string lower = withoutTime(
      runCommandLine(HOLDEM_CLI_PROGRAM, "--equity ahkh qsqc --board tc9c2d --dead 3s --threads 1")
          .out);
  const std::regex input("\"input\":\"[^\"]*\"");
  ASSERT_NE(upper.find("\"method\""), std::string::npos) << upper;
  EXPECT_EQ(std::regex_replace(lower, input, ""), std::regex_replace(upper, input, ""));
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
      {"--equity AhKh", "--equity: fewer than 2 players"},
      {"--equity AhKh QsQc --board Ah2c3d", "--equity: the card Ah is given twice"},
      {"--equity AhKh KhQd", "--equity: the card Kh is given twice"},
      {"--equity AhAh QsQc", "--equity: the card Ah is given twice"},
      {"--equity AhKh QsQc --dead 'Qs'", "--equity: the card Qs is given twice"},
      {"--equity AhKh QsQc --board 2c3d", "--equity: the board has 0, 3, 4 or 5 cards, not 2"},
      {"--equity AhAs AA --board Ad2c3d",
       "--equity: the range 'AA' is empty once the known cards are left out"},
      {"--equity AA AA AA", "--equity: no deal of the ranges uses every card once"},
      {"--equity AhKh QX", "--equity: 'QX' is not a hand, a range or random"},
      {"--equity AhKh 'QQ+,'", "--equity: 'QQ+,' is not a hand, a range or random"},
      {"--equity AhKh QsQc --board 2c3x4d", "--board: '2c3x4d' is not a list of cards"},
      {"--equity AhKh QsQc --dead 2", "--dead: '2' is not a list of cards"},
      {"--equity AhKh QsQc --error 0", "--error: 0 is not from 0.00001 to below 1"},
      {"--equity AhKh QsQc --error 1", "--error: 1 is not from 0.00001 to below 1"},
      {"--equity AhKh QsQc --error 1e-12", "--error: 1e-12 is not from 0.00001 to below 1"},
      {"--equity AhKh QsQc --error nan", "--error: nan is not from 0.00001 to below 1"},
      {"--equity AhKh QsQc --error x", "--error: 'x' is not a number"},
      {"--equity AhKh QsQc --samples 0", "--samples: 0 is not from 1 to 10000000000"},
      {"--equity AhKh random --samples 18446744073709551615",
       "--samples: 18446744073709551615 is not from 1 to 10000000000"},
      {"--equity AhKh random --samples 99999999999999999999999",
       "--samples: 99999999999999999999999 is not from 1 to 10000000000"},
      {"--equity AhKh QsQc --seed -1", "--seed: -1 is not from 0 to 4294967295"},
      {"--equity AhKh QsQc --seed 4294967296", "--seed: 4294967296 is not from 0 to 4294967295"},
      {"--equity AhKh QsQc --threads 0", "--threads: 0 is not from 1 to 256"},
      {"--equity AhKh QsQc --threads 257", "--threads: 257 is not from 1 to 256"},
      {"--equity AhKh QsQc --board", "--board: the value is missing"},
      {"--equity AhKh QsQc --colour red", "--colour: unknown option"},
      {"--equity AhKh QsQc --opponents 2", "--opponents: only with --odds"},
      {"--equity AhKh QsQc --odds AhKd", "--equity: not with --odds"},
      {"--equity r r r r r r r r r", "--equity: 'r' is not a hand, a range or random"},
      {"--equity random random random random random random random random random",
       "--equity: more than 8 players"},
      {"--error 0.01", "--error: only with --equity"},
      {"--dead 2c", "--dead: only with --equity"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.arguments);
    const ProgramRun run = runCommandLine(HOLDEM_CLI_PROGRAM, row.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    const std::size_t firstEnd = run.err.find('\n');
    EXPECT_EQ(run.err.substr(0, firstEnd), row.reason);
    EXPECT_EQ(run.err.rfind("usage: holdem-cli ", firstEnd + 1), firstEnd + 1) << run.err;
  }
}

}  // namespace
