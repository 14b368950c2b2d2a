// Where a match stands, as the match answers it under both rule sets: a hand running with the
// user to act, between hands, and over; and the buttons shown agree with the answer.
#include <gtest/gtest.h>

#include "match/make_match.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/recording_settings.h"

namespace holdem::testing {
namespace {

constexpr int kMostCommands = 20;

void foldTheHand(Match& match, FakeDesktop&) { match.fold(); }

void foldAndDealAgain(Match& match, FakeDesktop&) {
  match.fold();
  RecordingSettings settings;
  match.deal(settings, std::nullopt);
}

// A new match with no chips at all: under either rules it ends within a deal or two.
void playWithoutChips(Match& match, FakeDesktop& desk) {
  desk.answers = {true};
  ASSERT_TRUE(match.newMatch("0"));
  RecordingSettings settings;
  for (int i = 0; i < kMostCommands && !match.matchOver(); ++i) {
    if (match.handRuns())
      match.fold();
    else
      match.deal(settings, std::nullopt);
  }
}

void newMatchAfterTheEnd(Match& match, FakeDesktop& desk) {
  playWithoutChips(match, desk);
  ASSERT_TRUE(match.matchOver());
  desk.answers = {true};
  ASSERT_TRUE(match.newMatch("1000"));
}

struct PhaseCase {
  const char* name;
  void (*play)(Match&, FakeDesktop&);
  bool handRuns;
  int seatToAct;
  bool matchOver;
};

const PhaseCase kPhases[] = {
    {"the first hand dealt", [](Match&, FakeDesktop&) {}, true, You, false},
    {"the user has folded the hand", foldTheHand, false, kNoSeat, false},
    {"the next hand dealt", foldAndDealAgain, true, You, false},
    {"nobody has chips", playWithoutChips, false, kNoSeat, true},
    {"New game after the end", newMatchAfterTheEnd, true, You, false},
};

constexpr RuleSet kRuleSets[] = {RuleSet::Classic, RuleSet::Standard};

TEST(MatchPhase, TheMatchSaysWhereItStands) {
  for (const RuleSet rules : kRuleSets) {
    for (const PhaseCase& c : kPhases) {
      SCOPED_TRACE(std::string(ruleSetName(rules)) + ": " + c.name);
      FakeDesktop desk;
      RecordingSettings settings;
      EventHub events;
      desk.clock = 5;
      events.add(desk);
      auto match = makeMatch(rules, desk, events);
      match->startUp(settings);
      c.play(*match, desk);
      EXPECT_EQ(match->handRuns(), c.handRuns);
      EXPECT_EQ(match->seatToAct(), c.seatToAct);
      EXPECT_EQ(match->matchOver(), c.matchOver);
      // The buttons follow: the hand's actions on the user's turn, Deal between hands only.
      const UserActions& a = match->state().actions;
      EXPECT_EQ(a.checkOrCall, c.seatToAct == You);
      EXPECT_EQ(a.fold, c.seatToAct == You);
      EXPECT_EQ(a.deal, !c.handRuns && !c.matchOver);
    }
  }
}

}  // namespace
}  // namespace holdem::testing
