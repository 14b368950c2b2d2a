#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/session.h"
#include "cli/simulate.h"
#include "settings/memory_settings.h"

namespace holdem::cli {
namespace {

std::vector<std::string> play(const std::vector<std::string>& script, std::uint32_t seed) {
  MemorySettings store;
  Session s(store, seed);
  startSession(s);
  std::vector<std::string> out{stateLine(s, "start")};
  for (const auto& line : script)
    if (auto json = runLine(s, line)) out.push_back(*json);
  return out;
}

TEST(Driver, SameSeedAndScriptPrintTheSameLines) {
  const std::vector<std::string> script = {"check", "raise", "# a comment", "",      "fold",
                                           "deal",  "check", "check",       "check", "check"};
  const auto first = play(script, 1);
  EXPECT_EQ(first, play(script, 1));
  EXPECT_NE(first, play(script, 2));
  EXPECT_EQ(first.size(), script.size() - 2 + 1) << "blank and comment lines print nothing";
}

TEST(Driver, LineHasTheFieldsInOrder) {
  const auto lines = play({"check"}, 1);
  const std::string& line = lines[1];
  std::size_t at = 0;
  for (const char* key : {"\"cmd\":\"check\"", "\"stage\":",       "\"stageSeat\":",
                          "\"blindSeat\":",    "\"pot\":",         "\"toCall\":",
                          "\"handsDealt\":",   "\"outCount\":",    "\"cash\":[",
                          "\"folded\":[",      "\"lastRaiser\":[", "\"status\":[",
                          "\"yellow\":[",      "\"result\":",      "\"buttons\":{\"deal\":",
                          "\"stayCaption\":",  "\"smallBet\":",    "\"bigBet\":",
                          "\"initialCash\":",  "\"untilMargin\":", "\"levelThreshold\":",
                          "\"messages\":[",    "\"hole\":[[[",     "\"board\":[["}) {
    const auto found = line.find(key, at);
    ASSERT_NE(found, std::string::npos) << key << " in " << line;
    at = found;
  }
  EXPECT_EQ(line.front(), '{');
  EXPECT_EQ(line.back(), '}');
}

TEST(Driver, DisabledControlsAndBadLinesAreIgnored) {
  const auto lines = play({"deal", "level 7", "jump", "background 4", "newgame maybe"}, 1);
  for (std::size_t i = 1; i < lines.size(); ++i)
    EXPECT_NE(lines[i].find("\"ignored\":true}"), std::string::npos) << lines[i];
  EXPECT_EQ(lines[1], "{\"cmd\":\"deal\",\"ignored\":true}");
}

TEST(Driver, MessagesOfACommandAreListed) {
  const auto lines = play({"money abc", "enter", "newgame yes"}, 1);
  EXPECT_NE(lines[2].find("{\"text\":\"Invalid value\",\"caption\":\"Options\"}"),
            std::string::npos);
  EXPECT_NE(
      lines[3].find("{\"text\":\"Are you sure?\",\"caption\":\"New game\"},"
                    "{\"text\":\"'abc' is not a valid integer value\",\"caption\":\"Error\"}"),
      std::string::npos)
      << lines[3];
}

// The error text is carried whole: a NUL byte typed into a box neither cuts it nor goes raw.
TEST(Driver, AnErrorTextWithANulByteIsShownWhole) {
  using namespace std::string_literals;
  const auto lines = play({"money 12\0"s
                           "3",
                           "newgame yes"},
                          1);
  EXPECT_NE(lines[2].find("{\"text\":\"'12\\u00003' is not a valid integer value\","
                          "\"caption\":\"Error\"}"),
            std::string::npos)
      << lines[2];
}

TEST(Driver, ButtonsTakeNoArgument) {
  const auto lines = play({"check now", "fold 1"}, 1);
  EXPECT_EQ(lines[1], "{\"cmd\":\"check\",\"ignored\":true}");
  EXPECT_EQ(lines[2], "{\"cmd\":\"fold\",\"ignored\":true}");
}

TEST(Simulation, EveryPolicyKeepsTheInvariants) {
  for (Policy policy : {Policy::Random, Policy::Passive, Policy::Aggressive}) {
    MemorySettings store;
    Session s(store, 7);
    ASSERT_TRUE(startSession(s));
    const auto summary = simulate(s, 3000, policy, 11);
    EXPECT_EQ(summary.violation, "") << static_cast<int>(policy);
    EXPECT_GE(summary.deals, 3000);
    EXPECT_GT(summary.showdowns, 0);
  }
}

}  // namespace
}  // namespace holdem::cli
