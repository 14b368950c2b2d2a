// A user who starts a hand without cash is dealt in and plays on, below zero if need be; only
// the opponents are counted out at the deal, and no pot is paid twice.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "cli/session.h"
#include "settings/memory_settings.h"

namespace holdem::testing {
namespace {

struct SitOutCase {
  const char* name;
  std::uint32_t seed;
  std::vector<std::string> lines;
  std::int64_t moneyInPlay;  // every seat's cash, plus the pot while the hand runs
  const char* result;
  int outCount;
};

const SitOutCase kCases[] = {
    // Six opponents fold to the user's call of the big blind; Robot is still in: no win yet.
    {"the sixth fold leaves Robot in", 118, {"check"}, 8400, "", 6},
    // Enter gives every seat 1200 while the pot holds the blinds; the pot is paid once.
    {"the showdown pays the pot once",
     4,
     {"enter", "check", "check", "check", "raise"},
     9603,
     "You win",
     7},
};

TEST(UserSitOut, AUserWithoutCashIsDealtInAndMoneyIsKept) {
  for (const SitOutCase& c : kCases) {
    SCOPED_TRACE(c.name);
    MemorySettings store;
    store.values["cash/player"] = 0;
    cli::Session session(store, c.seed);
    ASSERT_TRUE(cli::startSession(session));
    EXPECT_EQ(session.ts().sitsOut[You], 0);
    EXPECT_EQ(session.ts().outCount, 0) << "only opponents are counted out at the deal";
    for (const std::string& line : c.lines) cli::runLine(session, line);
    const TableState& ts = session.ts();
    const std::int64_t cash = std::accumulate(ts.cash.begin(), ts.cash.end(), std::int64_t{0});
    EXPECT_EQ(cash + (ts.actions.checkOrCall ? ts.pot : 0), c.moneyInPlay);
    EXPECT_EQ(cli::stateLine(session, "x").find(std::string("\"result\":\"") + c.result + "\""),
              cli::stateLine(session, "x").find("\"result\":"));
    EXPECT_EQ(ts.outCount, c.outCount);
    EXPECT_TRUE(stateIsOk(ts));
  }
}

}  // namespace
}  // namespace holdem::testing
