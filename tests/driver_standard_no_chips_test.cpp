// Under the standard rules a hand needs two seats with chips. With fewer, from the settings file
// at start-up, from New game or at Deal, no hand is dealt and the match ends as in the classic
// game: the user without chips loses, the user with the only chips wins.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cli/session.h"
#include "support/recording_settings.h"

namespace holdem::testing {
namespace {

constexpr std::array<const char*, kSeatCount> kCashKeys{"cash/player", "cash/freak", "cash/geek",
                                                        "cash/master", "cash/champ", "cash/pinhead",
                                                        "cash/expert", "cash/robot"};

struct NoChipsCase {
  const char* name;
  std::array<std::int32_t, kSeatCount> cash;
  const char* message;
};

const std::array<NoChipsCase, 5> kCases{{
    {"all at 0", {0, 0, 0, 0, 0, 0, 0, 0}, "You lose!"},
    {"all below 0", {-1, -1, -1, -1, -1, -1, -1, -2147483647}, "You lose!"},
    {"only the user", {500, 0, 0, 0, 0, -3, 0, 0}, "You win!"},
    {"only Geek", {0, 0, 900, 0, 0, 0, 0, 0}, "You lose!"},
    {"only Robot, the user below 0", {-5, 0, 0, 0, 0, 0, 0, 7}, "You lose!"},
}};

void expectMatchOver(const cli::Session& s, const std::string& message, const char* row) {
  const TableState& ts = s.standard.table;
  EXPECT_FALSE(s.standard.handRuns) << row;
  EXPECT_FALSE(ts.actions.deal || ts.actions.checkOrCall || ts.actions.raise || ts.actions.fold)
      << row;
  EXPECT_EQ(ts.pot, 0) << row;
  ASSERT_FALSE(s.desktop.messages.empty()) << row;
  EXPECT_EQ(s.desktop.messages.back().text, message) << row;
  EXPECT_EQ(s.desktop.messages.back().caption, "Game over") << row;
  EXPECT_TRUE(standard::standardStateIsOk(s.standard)) << row;
}

TEST(StandardNoChips, TheSettingsFileDealsNoHandAndDealStaysOff) {
  for (const NoChipsCase& c : kCases) {
    RecordingSettings store;
    for (int seat = 0; seat < kSeatCount; ++seat) store.values[kCashKeys[seat]] = c.cash[seat];
    cli::Session s(store, 7);
    s.standardRules = true;
    ASSERT_TRUE(cli::startSession(s)) << c.name;
    expectMatchOver(s, c.message, c.name);
    EXPECT_EQ(cli::runLine(s, "deal"), cli::ignoredLine("deal")) << c.name;
  }
}

// New game with an initial cash that leaves no seat with chips.
TEST(StandardNoChips, NewGameWithoutChipsEndsTheMatch) {
  for (const char* money : {"0", "-1", "-2147483648"}) {
    RecordingSettings store;
    cli::Session s(store, 7);
    s.standardRules = true;
    ASSERT_TRUE(cli::startSession(s));
    cli::runLine(s, std::string("money ") + money);
    cli::runLine(s, "newgame yes");
    expectMatchOver(s, "You lose!", money);
  }
}

}  // namespace
}  // namespace holdem::testing
