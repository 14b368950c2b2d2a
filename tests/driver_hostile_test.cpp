// Hand-edited settings at the edges of what a file can hold: start-up, whole matches and every
// options change must run without a crash or undefined behaviour (the sanitizer build runs this).
#include <gtest/gtest.h>

#include <limits>

#include "cli/session.h"
#include "cli/simulate.h"
#include "settings/memory_settings.h"

namespace holdem::cli {
namespace {

// The lowest value has no positive counterpart in 32 bits: negating -2147483648 overflows, so it
// tests sign changes as well as sums.
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

// One set of settings to start from. Keys that a row does not list are simply absent from the
// store, so start-up has to fill them in beside the extreme ones.
struct HostileFile {
  const char* name;
  std::vector<std::pair<const char*, std::int32_t>> values;
};

// The rows aim at different arithmetic. With everyone at the top, the cash of just two seats adds
// up to 4294967294, more than a signed 32-bit number can hold, while the first row mixes both
// limits in one match.
const HostileFile kFiles[] = {
    {"cash at both limits",
     {{"cash/player", kMax}, {"cash/freak", kMin}, {"cash/robot", kMax}, {"cash/expert", kMin}}},
    {"everyone at the top",
     {{"cash/player", kMax},
      {"cash/freak", kMax},
      {"cash/geek", kMax},
      {"cash/master", kMax},
      {"cash/champ", kMax},
      {"cash/pinhead", kMax},
      {"cash/expert", kMax},
      {"cash/robot", kMax},
      {"cash/initial", kMax},
      {"cash/until", kMax}}},
    {"user at the bottom", {{"cash/player", kMin}}},
    {"pictures out of range", {{"background/color", 99}, {"card/back", 1000000}}},
    {"pictures below range", {{"background/color", -1}, {"card/back", 0}}},
    {"zero targets", {{"cash/until", 0}, {"cash/initial", 0}}},
    {"negative targets", {{"cash/until", -600}, {"cash/initial", kMin}}},
};

TEST(HostileSettings, MatchesAndOptionsRunThrough) {
  for (const HostileFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    for (Policy policy : {Policy::Random, Policy::Aggressive}) {
      // Each policy gets its own store and session, because a session writes settings: a shared
      // store could hand the second match values already changed by the first.
      MemorySettings store;
      // The values go straight into the store's map, before the session exists, so that start-up
      // reads them as they stand.
      for (const auto& [key, value] : file.values) store.values[key] = value;
      Session s(store, 5);
      ASSERT_TRUE(startSession(s));
      // The money check is switched off here, so an empty violation speaks only for the remaining
      // checks and says nothing about the chips adding up.
      const auto summary = simulate(s, 400, policy, 3, /*checkMoney=*/false);
      EXPECT_EQ(summary.violation, "");
    }
  }
}

// Where the test above plays whole matches by policy, this one sends a fixed list of commands
// through a single session.
TEST(HostileSettings, EveryCommandOnAHostileTable) {
  MemorySettings store;
  store.values["cash/player"] = kMax;
  store.values["cash/robot"] = kMin;
  store.values["card/back"] = -7;
  store.values["background/color"] = kMax;
  Session s(store, 9);
  ASSERT_TRUE(startSession(s));
  // Order matters, since each line meets the state left by those before it: the money command sets
  // a seat's cash to the 32-bit maximum, and a new game and raises follow. The until value,
  // 99999999999, does not fit in 32 bits at all. A line without a result stops the test and is
  // named.
  for (const char* line : {"up",
                           "up",
                           "up",
                           "up",
                           "up",
                           "raise",
                           "check",
                           "money 2147483647",
                           "newgame yes",
                           "raise",
                           "raise",
                           "check",
                           "fold",
                           "deal",
                           "money -5",
                           "enter",
                           "until 99999999999",
                           "unenter",
                           "background 3",
                           "cardback 1",
                           "level 3",
                           "deal",
                           "check",
                           "down",
                           "fold",
                           "deal"})
    ASSERT_TRUE(runLine(s, line).has_value()) << line;
  // The state is checked once, after the last line, so a failure here does not tell which command
  // caused it.
  EXPECT_TRUE(stateIsOk(s.ts()));
}

}  // namespace
}  // namespace holdem::cli
