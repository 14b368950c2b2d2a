// The match events of whole driver sessions under both rule sets, checked from the events alone
// (cli/match_event_check.h): the signature tests' seeded scripts, and sessions whose
// seats start with a few chips each so that all-ins, short blinds and side pots are common.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/match_event_check.h"
#include "tests/support/signature_session.h"

namespace holdem::testing {
namespace {

using cli::EventCounts;
using cli::MatchEventCheck;

EventCounts playChecked(int index, RuleSet rules, bool small, std::string& violation) {
  RecordingSettings store;
  if (small) {
    ScriptRandom random(0xC0FFEE00u + static_cast<std::uint64_t>(index));  // the session's seed
    smallStacks(store, random);
  } else {
    presetSettings(store, index);
  }
  const SignatureSession script = signatureSession(index);
  cli::Session session(store, script.clock, rules);
  MatchEventCheck check;
  session.events.add(check);
  if (cli::startSession(session))
    for (const std::string& line : script.lines) {
      // Small stacks stay small: New game would give every seat the typed cash.
      if (small && line.starts_with("newgame")) continue;
      cli::runLine(session, line);
    }
  violation = check.violation;
  return check.counts;
}

struct StreamCase {
  const char* name;
  RuleSet rules;
  bool smallStacks;
};

constexpr std::array<StreamCase, 4> kStreams{{
    {"classic, signature scripts", RuleSet::Classic, false},
    {"classic, small stacks", RuleSet::Classic, true},
    {"standard, signature scripts", RuleSet::Standard, false},
    {"standard, small stacks", RuleSet::Standard, true},
}};

TEST(MatchEventStream, EveryHandAddsUpFromItsEventsAlone) {
  for (const StreamCase& c : kStreams) {
    EventCounts total;
    for (int i = 0; i < kSignatureSessions; ++i) {
      std::string violation;
      const EventCounts n = playChecked(i, c.rules, c.smallStacks, violation);
      EXPECT_EQ(violation, "") << c.name << ", session " << i;
      total.hands += n.hands;
      total.showdowns += n.showdowns;
      total.uncontested += n.uncontested;
      total.abandoned += n.abandoned;
      total.sidePots += n.sidePots;
      total.splitPots += n.splitPots;
      total.allIns += n.allIns;
      total.shortBigBlinds += n.shortBigBlinds;
      total.headsUp += n.headsUp;
      total.redeals += n.redeals;
    }
    // The cases the check is for came up.
    EXPECT_GT(total.hands, 300) << c.name;
    EXPECT_GT(total.showdowns, 0) << c.name;
    EXPECT_GT(total.uncontested, 0) << c.name;
    EXPECT_GT(total.allIns, 0) << c.name;
    if (!c.smallStacks) {
      EXPECT_GT(total.abandoned, 0) << c.name;
    }
    if (c.rules == RuleSet::Classic && !c.smallStacks) {
      EXPECT_GT(total.redeals, 0) << c.name;
    }
    if (c.rules == RuleSet::Standard && c.smallStacks) {
      EXPECT_GT(total.sidePots, 0) << c.name;
      EXPECT_GT(total.splitPots, 0) << c.name;
      EXPECT_GT(total.shortBigBlinds, 0) << c.name;
      EXPECT_GT(total.headsUp, 0) << c.name;
    }
  }
}

// What follows each command (the hand history's recorder, which takes the cards of a hand left
// unfinished from it) is given the table of the match played, under either rule set.
TEST(MatchEventStream, EachCommandIsFollowedByTheTableOfTheMatchPlayed) {
  for (const RuleSet rules : {RuleSet::Classic, RuleSet::Standard}) {
    RecordingSettings store;
    cli::Session session(store, 4, rules);
    std::vector<TableState> given;
    session.afterCommand = [&given](const TableState& ts) { given.push_back(ts); };
    ASSERT_TRUE(cli::startSession(session));
    cli::runLine(session, "check");
    ASSERT_EQ(given.size(), 1u) << ruleSetName(rules);
    EXPECT_EQ(given[0].rules, rules);
    EXPECT_EQ(given[0].hole, session.ts().hole) << ruleSetName(rules);
    EXPECT_NE(given[0].hole[You], (HoleCards{})) << "real cards, not the empty table's";
  }
}

}  // namespace
}  // namespace holdem::testing
