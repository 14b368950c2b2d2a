// The cash a standard match can be given, at its extremes. A hand needs two seats with chips:
// with fewer, from the settings file at start-up, from New game or at Deal, no hand is dealt and
// the match ends as in the classic game (the user without chips loses, the user with the only
// chips wins). A cash too large for the table's sums is cut to what they can hold, so that no
// pot saturates and every chip stays accounted for.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cli/match_event_check.h"
#include "cli/session.h"
#include "tests/support/recording_settings.h"
#include "tests/support/signature_script.h"

namespace holdem::testing {
namespace {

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
  const TableState& ts = s.ts();
  EXPECT_FALSE(s.match->handRuns()) << row;
  EXPECT_FALSE(ts.actions.deal || ts.actions.checkOrCall || ts.actions.raise || ts.actions.fold)
      << row;
  EXPECT_EQ(ts.pot, 0) << row;
  ASSERT_FALSE(s.desktop.messages.empty()) << row;
  EXPECT_EQ(s.desktop.messages.back().text, message) << row;
  EXPECT_EQ(s.desktop.messages.back().caption, "Game over") << row;
  EXPECT_TRUE(s.match->invariantsHold()) << row;
}

TEST(StandardNoChips, TheSettingsFileDealsNoHandAndDealStaysOff) {
  for (const NoChipsCase& c : kCases) {
    RecordingSettings store;
    for (int seat = 0; seat < kSeatCount; ++seat) store.values[kCashKeys[seat]] = c.cash[seat];
    cli::Session s(store, 7, RuleSet::Standard);
    ASSERT_TRUE(cli::startSession(s)) << c.name;
    expectMatchOver(s, c.message, c.name);
    EXPECT_EQ(cli::runLine(s, "deal"), cli::ignoredLine("deal")) << c.name;
  }
}

// New game with an initial cash that leaves no seat with chips.
TEST(StandardNoChips, NewGameWithoutChipsEndsTheMatch) {
  for (const char* money : {"0", "-1", "-2147483648"}) {
    RecordingSettings store;
    cli::Session s(store, 7, RuleSet::Standard);
    ASSERT_TRUE(cli::startSession(s));
    cli::runLine(s, std::string("money ") + money);
    cli::runLine(s, "newgame yes");
    expectMatchOver(s, "You lose!", money);
  }
}

std::int64_t chipsOnTable(const cli::Session& s) {
  std::int64_t chips = s.match->handRuns() ? s.ts().pot : 0;
  for (const std::int32_t cash : s.ts().cash) chips += cash;
  return chips;
}

// Every seat at the 32-bit limit, from the settings file or from New game.
TEST(StandardBigCash, NoChipIsLostToASaturatedSum) {
  constexpr std::int32_t kMostOfASeat = 2147483647 / kSeatCount;
  for (const bool fromNewGame : {false, true}) {
    SCOPED_TRACE(fromNewGame ? "New game" : "settings file");
    RecordingSettings store;
    if (!fromNewGame) {
      for (const char* key : kCashKeys) store.values[key] = 2147483647;
      store.values["cash/initial"] = 2147483647;  // so that no seat is at the target at once
    }
    cli::Session s(store, 11, RuleSet::Standard);
    cli::MatchEventCheck check;
    s.events.add(check);
    ASSERT_TRUE(cli::startSession(s));
    if (fromNewGame) {
      cli::runLine(s, "money 2147483647");
      cli::runLine(s, "newgame yes");
    }
    EXPECT_EQ(s.ts().cash[Freak], kMostOfASeat);
    const std::int64_t total = std::int64_t{kMostOfASeat} * kSeatCount;
    ScriptRandom random(99);
    for (int i = 0; i < 3000; ++i) {
      const int roll = random.below(10);
      cli::runLine(s, roll < 5 ? "raise" : roll < 8 ? "check" : roll < 9 ? "fold" : "deal");
      ASSERT_EQ(chipsOnTable(s), total) << "line " << i;
    }
    EXPECT_EQ(check.violation, "");
    EXPECT_GT(check.counts.hands, 100);
  }
}

}  // namespace
}  // namespace holdem::testing
