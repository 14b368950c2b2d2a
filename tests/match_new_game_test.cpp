// New game under the rules chosen: under the match's own rules it is the match's New game; under
// the other rules the match is replaced only once the question is answered Yes, the hand left
// running is told as abandoned before the new match starts, the cash typed is every seat's, and
// the new match's picture is painted whole once it has taken over.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "match/make_match.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/recording_settings.h"

namespace holdem::testing {
namespace {

struct SwitchCase {
  const char* name;
  RuleSet from, to;
};

constexpr std::array<SwitchCase, 4> kSwitches{{
    {"classic to standard", RuleSet::Classic, RuleSet::Standard},
    {"standard to classic", RuleSet::Standard, RuleSet::Classic},
    {"classic again", RuleSet::Classic, RuleSet::Classic},
    {"standard again", RuleSet::Standard, RuleSet::Standard},
}};

TEST(NewGameUnderRules, TheMatchIsReplacedOnlyWhenAnsweredYes) {
  for (const SwitchCase& c : kSwitches) {
    SCOPED_TRACE(c.name);
    FakeDesktop desk;
    EventHub events;
    RecordingSettings settings;
    desk.clock = 5;
    events.add(desk);
    auto match = makeMatch(c.from, desk, events);
    match->startUp(settings);
    ASSERT_TRUE(match->handRuns());
    const Match* before = match.get();

    desk.clearLog();
    desk.answers = {false};
    EXPECT_FALSE(newMatchUnderRules(match, c.to, desk, events, "700"));
    EXPECT_EQ(match.get(), before);
    // The match of other rules that was not taken up painted nothing over the table.
    if (c.from != c.to) {
      EXPECT_EQ(std::count(desk.calls.begin(), desk.calls.end(), "redraw"), 0);
    }
    EXPECT_EQ(match->rules(), c.from);
    EXPECT_TRUE(match->handRuns());

    desk.clearLog();
    desk.answers = {true};
    EXPECT_TRUE(newMatchUnderRules(match, c.to, desk, events, "700"));
    EXPECT_EQ(match->rules(), c.to);
    EXPECT_TRUE(match->invariantsHold());
    if (c.from != c.to) {
      EXPECT_EQ(desk.calls.back(), "redraw") << "the new match's whole picture, last";
    }
    ASSERT_GE(desk.matchEvents.size(), 3u);
    const auto* abandoned = std::get_if<HandEndedEvent>(&desk.matchEvents[0]);
    ASSERT_NE(abandoned, nullptr);
    EXPECT_EQ(abandoned->ending, HandEnding::Abandoned);
    const auto* started = std::get_if<MatchStartedEvent>(&desk.matchEvents[1]);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->rules, c.to);
    EXPECT_EQ(started->initialCash, 700);
    const auto* dealt = std::get_if<HandStartedEvent>(&desk.matchEvents[2]);
    ASSERT_NE(dealt, nullptr);
    EXPECT_EQ(dealt->rules, c.to);
    EXPECT_EQ(dealt->cash,
              (std::array<std::int32_t, kSeatCount>{700, 700, 700, 700, 700, 700, 700, 700}));
  }
}

}  // namespace
}  // namespace holdem::testing
