// All-in adjusted winnings on hand-built hands: an all-in before the flop and one on the turn
// with figures known in advance, the hands that keep their plain net, and side pots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <numeric>

#include "history/history_store.h"
#include "stats/all_in_adjusted.h"
#include "stats/history_statistics.h"
#include "stats/statistics.h"
#include "tests/support/all_in_hands.h"
#include "tests/support/cards.h"

namespace holdem::stats {
namespace {

using history::HandAction;
using history::HandEnd;
using history::HandRecord;
using K = history::HandActionKind;
using testing::boardCards;
using testing::holeCards;
constexpr Stage P = Stage::PreFlop, F = Stage::Flop, T = Stage::Turn, R = Stage::River;

// You against Freak, the others counted out; Freak wins the one pot of 200 at the showdown.
HandRecord headsUp(std::vector<HandAction> actions, const char* you, const char* freak,
                   const char* board) {
  HandRecord h;
  h.end = HandEnd::Showdown;
  for (int seat = Geek; seat < kSeatCount; ++seat) h.sitsOut[seat] = true;
  h.hole[You] = holeCards(you);
  h.hole[Freak] = holeCards(freak);
  h.board = boardCards(board);
  h.actions = std::move(actions);
  h.actions.push_back({K::Win, Freak, R, 200});
  PotResult pot;
  pot.amount = 200;
  pot.eligible[You] = pot.eligible[Freak] = true;
  pot.won[Freak] = 200;
  h.pots = {pot};
  return h;
}

const std::vector<HandAction> kStreets = {
    {K::Flop, 0, F, 0}, {K::Turn, 0, T, 0}, {K::River, 0, R, 0}};

std::vector<HandAction> with(std::vector<HandAction> actions, std::size_t streets) {
  actions.insert(actions.end(), kStreets.begin(),
                 kStreets.begin() + static_cast<std::ptrdiff_t>(streets));
  return actions;
}

TEST(AllInAdjusted, AnAllInBeforeTheRiverSharesThePotByEquity) {
  struct Row {
    const char* name;
    HandRecord hand;
    double you;  // the user's adjusted net; Freak's is its opposite
  };
  const Row kRows[] = {
      // Aces against kings before the flop: 81.95% of 200, less the 100 paid.
      {"all in before the flop",
       headsUp(with({{K::PostSmallBlind, Freak, P, 1},
                     {K::PostBigBlind, You, P, 2},
                     {K::Raise, Freak, P, 99, true},
                     {K::Call, You, P, 98, true}},
                    3),
               "As Ah", "Ks Kd", "Kc 7d 2h 3c 9s"),
       0.81946 * 200 - 100},
      // On the turn the aces win only with one of 2 aces among the 44 rivers.
      {"all in on the turn",
       headsUp(with({{K::PostSmallBlind, Freak, P, 1},
                     {K::PostBigBlind, You, P, 2},
                     {K::Call, Freak, P, 1},
                     {K::Flop, 0, F, 0},
                     {K::Turn, 0, T, 0},
                     {K::Raise, You, T, 98, true},
                     {K::Call, Freak, T, 98, true},
                     {K::River, 0, R, 0}},
                    0),
               "Ah Ad", "Kc Ks", "Kd 7h 2c 3s 9d"),
       2.0 / 44 * 200 - 100},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    HandFacts facts{};
    facts[You] = {.dealt = true, .received = 0, .paid = 100};
    facts[Freak] = {.dealt = true, .received = 200, .paid = 100};
    const auto net = allInAdjustedNet(r.hand, facts);
    EXPECT_NEAR(net[You], r.you, 0.01);
    EXPECT_NEAR(net[Freak], -r.you, 0.01);
  }
}

TEST(AllInAdjusted, OtherHandsKeepTheirPlainNet) {
  const std::vector<HandAction> preFlop = {{K::PostSmallBlind, Freak, P, 1},
                                           {K::PostBigBlind, You, P, 2},
                                           {K::Raise, Freak, P, 99, true},
                                           {K::Call, You, P, 98, true}};
  HandRecord onTheRiver = headsUp(
      with({{K::PostSmallBlind, Freak, P, 1}, {K::PostBigBlind, You, P, 2}, {K::Call, Freak, P, 1}},
           3),
      "As Ah", "Ks Kd", "Kc 7d 2h 3c 9s");
  onTheRiver.actions.insert(onTheRiver.actions.end() - 1, {K::Raise, You, R, 98, true});
  onTheRiver.actions.insert(onTheRiver.actions.end() - 1, {K::Call, Freak, R, 98, true});
  HandRecord noAllIn = headsUp(with(preFlop, 3), "As Ah", "Ks Kd", "Kc 7d 2h 3c 9s");
  for (HandAction& a : noAllIn.actions) a.allIn = false;
  HandRecord uncontested = headsUp(with(preFlop, 3), "As Ah", "Ks Kd", "Kc 7d 2h 3c 9s");
  uncontested.end = HandEnd::Uncontested;
  HandFacts facts{};
  facts[You] = {.dealt = true, .received = 0, .paid = 100};
  facts[Freak] = {.dealt = true, .received = 200, .paid = 100};
  for (const HandRecord* h : {&onTheRiver, &noAllIn, &uncontested}) {
    const auto net = allInAdjustedNet(*h, facts);
    EXPECT_EQ(net[You], -100);
    EXPECT_EQ(net[Freak], 100);
  }
}

TEST(AllInAdjusted, SidePotsAreSharedAmongTheirOwnSeatsAndNoChipIsMade) {
  // You all in for 50 before the flop; Freak and Geek put in 100 each. Freak's quad kings on
  // the turn leave the others no out: both pots stay Freak's.
  HandRecord h;
  h.end = HandEnd::Showdown;
  for (int seat = Master; seat < kSeatCount; ++seat) h.sitsOut[seat] = true;
  h.hole[You] = holeCards("Ah Ad");
  h.hole[Freak] = holeCards("Kc Ks");
  h.hole[Geek] = holeCards("7c 8c");
  h.board = boardCards("Kd Kh 2s 3s 9d");
  h.actions = {
      {K::PostSmallBlind, Freak, P, 1}, {K::PostBigBlind, Geek, P, 2}, {K::Raise, You, P, 50, true},
      {K::Call, Freak, P, 49},          {K::Call, Geek, P, 48},        {K::Flop, 0, F, 0},
      {K::Check, Freak, F, 0},          {K::Check, Geek, F, 0},        {K::Turn, 0, T, 0},
      {K::Raise, Freak, T, 50, true},   {K::Call, Geek, T, 50, true},  {K::River, 0, R, 0},
      {K::Win, Freak, R, 250}};
  PotResult main, side;
  main.amount = 150;
  main.eligible[You] = main.eligible[Freak] = main.eligible[Geek] = true;
  main.won[Freak] = 150;
  side.amount = 100;
  side.eligible[Freak] = side.eligible[Geek] = true;
  side.won[Freak] = 100;
  h.pots = {main, side};
  HandFacts facts{};
  facts[You] = {.dealt = true, .received = 0, .paid = 50};
  facts[Freak] = {.dealt = true, .received = 250, .paid = 100};
  facts[Geek] = {.dealt = true, .received = 0, .paid = 100};
  const auto net = allInAdjustedNet(h, facts);
  EXPECT_NEAR(net[You], -50, 1e-9);
  EXPECT_NEAR(net[Freak], 150, 1e-9);
  EXPECT_NEAR(net[Geek], -100, 1e-9);
  EXPECT_NEAR(std::accumulate(net.begin(), net.end(), 0.0), 0, 1e-9);
}

// Three seats all in before the flop, the user for less: the main pot shared three ways by
// equity and the side pot between the other two. The figures read back from a history file,
// which both the window and the driver count, are those of the whole hand: none of its pots is
// lost for want of the other seats' cards.
TEST(AllInAdjusted, AFileReadsEverySeatsCardsForAContestedAllIn) {
  // The same under either rule set: the reading does not ask which one played the hand.
  for (const RuleSetRow& row : kRuleSets) {
    SCOPED_TRACE(std::string(ruleSetName(row.rules)));
    HandRecord h = testing::threeWayAllInWithASidePot();
    h.rules = std::string(ruleSetName(row.rules));

    const std::string path =
        ::testing::TempDir() + "all_in_adjusted_" + std::to_string(::getpid()) + ".sqlite3";
    std::remove(path.c_str());
    {
      history::HistoryStore store(path, [](const std::string& m) { ADD_FAILURE() << m; });
      store.matchStarted({0, 100, h.rules});
      store.handStarted(h);
      store.handFinished(h);
    }
    Statistics read;
    {
      history::HistoryStore store(path, nullptr, history::HistoryStore::Access::Read);
      ASSERT_TRUE(addHistory(read, store));
    }
    std::remove(path.c_str());
    Statistics whole;
    addHand(whole, h);
    ASSERT_EQ(read.hands, 1);
    double sum = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      EXPECT_NEAR(read.seats[seat].allInAdjusted, whole.seats[seat].allInAdjusted, 1e-9)
          << kSeatNames[seat];
      sum += read.seats[seat].allInAdjusted;
    }
    EXPECT_NEAR(sum, 0, 1e-9);
    // The aces are the favourites: far above the 50 they lost.
    EXPECT_GT(read.seats[You].allInAdjusted, 0);
    EXPECT_LT(read.seats[Freak].allInAdjusted, 150);
  }
}

}  // namespace
}  // namespace holdem::stats
