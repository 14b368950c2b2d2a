// The figures read back from the history file equal an independent count over the game's events,
// under both rule sets: 20,000 simulated hands recorded into a file, and a listener beside the
// recorder that counts the same sums straight from the game's own events as they happen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <variant>

#include "cli/session.h"
#include "cli/simulate.h"
#include "history/history_store.h"
#include "history/recorder.h"
#include "settings/memory_settings.h"
#include "stats/history_statistics.h"
#include "table/table_state.h"

namespace holdem::stats {
namespace {

constexpr std::int64_t kDeals = 20000;
constexpr std::uint32_t kSeed = 4242;

// Counts each seat's sums from the events of every hand that reaches its end; a hand cut short
// by a new match or deal is dropped, as the history's figures leave abandoned hands out.
class EventCounter : public MatchListener {
public:
  void onMatchEvent(const MatchEvent& event) override {
    if (const auto* started = std::get_if<HandStartedEvent>(&event)) return startHand(*started);
    if (!inHand_) return;
    if (const auto* action = std::get_if<ActionEvent>(&event)) {
      Seat& s = hand_[static_cast<std::size_t>(action->seat)];
      switch (action->kind) {
        case ActionKind::Call:
        case ActionKind::Raise:
          s.paid += action->amount;
          if (!afterFlop_) {
            s.voluntary = true;
            s.raisedPreFlop = s.raisedPreFlop || action->kind == ActionKind::Raise;
          } else {
            (action->kind == ActionKind::Raise ? s.laterRaises : s.laterCalls) += 1;
          }
          break;
        case ActionKind::Fold:
          s.folded = true;
          break;
        case ActionKind::Check:
          break;
      }
    } else if (const auto* street = std::get_if<StreetEvent>(&event)) {
      if (street->stage != Stage::Flop) return;
      afterFlop_ = true;
      for (Seat& each : hand_) each.sawFlop = each.dealt && !each.folded;
    } else if (const auto* ended = std::get_if<HandEndedEvent>(&event)) {
      inHand_ = false;
      if (ended->ending == HandEnding::Abandoned) return;
      for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        hand_[seat].received += ended->returned[seat];
        for (int pot = 0; pot < ended->potCount; ++pot)
          hand_[seat].received += ended->pots[pot].won[seat];
      }
      endHand();
    }
  }

  std::int64_t hands = 0;
  std::array<SeatCounts, kSeatCount> seats{};

private:
  struct Seat {
    bool dealt = false, voluntary = false, raisedPreFlop = false, folded = false, sawFlop = false,
         won = false;
    std::int64_t laterRaises = 0, laterCalls = 0, paid = 0, received = 0;
  };

  void startHand(const HandStartedEvent& e) {
    inHand_ = true;
    hand_ = {};
    bigBet_ = e.bigBet;
    returnsUncalled_ = e.rules == RuleSet::Standard;
    for (std::size_t s = 0; s < kSeatCount; ++s) hand_[s].dealt = e.dealtIn[s];
    hand_[static_cast<std::size_t>(e.smallBlindSeat)].paid += e.smallBlindPosted;
    hand_[static_cast<std::size_t>(e.bigBlindSeat)].paid += e.bigBlindPosted;
    afterFlop_ = false;
  }

  // A seat won the hand when it was paid more than its bet that nobody called, which the
  // standard rules hand back, folded or not (a tie that leaves a winner no chip of a small pot
  // wins nothing).
  void endHand() {
    ++hands;
    int stillIn = 0;
    for (const Seat& s : hand_) stillIn += s.dealt && !s.folded;
    for (std::size_t i = 0; i < kSeatCount; ++i) {
      std::int64_t others = 0;
      for (std::size_t j = 0; j < kSeatCount; ++j)
        if (j != i) others = std::max(others, hand_[j].paid);
      const std::int64_t uncalled =
          returnsUncalled_ ? std::max<std::int64_t>(hand_[i].paid - others, 0) : 0;
      hand_[i].won = hand_[i].received > uncalled;
    }
    for (std::size_t i = 0; i < kSeatCount; ++i) {
      const Seat& s = hand_[i];
      if (!s.dealt) continue;
      SeatCounts& c = seats[i];
      const bool atShowdown = stillIn >= 2 && s.sawFlop && !s.folded;
      ++c.dealt;
      c.voluntary += s.voluntary;
      c.preFlopRaises += s.raisedPreFlop;
      c.laterRaises += s.laterRaises;
      c.laterCalls += s.laterCalls;
      c.sawFlop += s.sawFlop;
      c.showdowns += atShowdown;
      c.showdownsWon += atShowdown && s.won;
      c.handsWon += s.won;
      c.net += s.received - s.paid;
      c.bigBets += static_cast<double>(s.received - s.paid) / bigBet_;
    }
  }

  bool inHand_ = false;
  bool afterFlop_ = false;
  bool returnsUncalled_ = false;
  std::int32_t bigBet_ = 0;
  std::array<Seat, kSeatCount> hand_{};
};

class StatsCrossCheck : public ::testing::TestWithParam<RuleSet> {};

TEST_P(StatsCrossCheck, FileFiguresEqualTheEventsCount) {
  const bool standard = GetParam() == RuleSet::Standard;
  const std::string path = ::testing::TempDir() + "stats_crosscheck_" + std::to_string(::getpid()) +
                           (standard ? "_standard" : "") + ".sqlite3";
  std::remove(path.c_str());
  EventCounter counter;
  {
    MemorySettings settings;
    cli::Session session(settings, kSeed, GetParam());
    history::HistoryStore store(path, [](const std::string& m) { ADD_FAILURE() << m; });
    history::HandRecorder recorder(store);
    session.events.add(recorder);
    session.events.add(counter);
    ASSERT_TRUE(cli::startSession(session));
    const auto summary = cli::simulate(session, kDeals, cli::Policy::Random, kSeed);
    ASSERT_EQ(summary.violation, "");
    recorder.finish();
  }
  history::HistoryStore reader(path, nullptr, history::HistoryStore::Access::Read);
  Statistics stats;
  ASSERT_TRUE(addHistory(stats, reader));
  ASSERT_GT(counter.hands, kDeals * 9 / 10);  // nearly every deal ends
  EXPECT_EQ(stats.hands, counter.hands);
  double allInSum = 0, netSum = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatCounts& got = stats.seats[seat];
    const SeatCounts& want = counter.seats[seat];
    const std::string name(kSeatNames[seat]);
    EXPECT_EQ(got.dealt, want.dealt) << name;
    EXPECT_EQ(got.voluntary, want.voluntary) << name;
    EXPECT_EQ(got.preFlopRaises, want.preFlopRaises) << name;
    EXPECT_EQ(got.laterRaises, want.laterRaises) << name;
    EXPECT_EQ(got.laterCalls, want.laterCalls) << name;
    EXPECT_EQ(got.sawFlop, want.sawFlop) << name;
    EXPECT_EQ(got.showdowns, want.showdowns) << name;
    EXPECT_EQ(got.showdownsWon, want.showdownsWon) << name;
    EXPECT_EQ(got.handsWon, want.handsWon) << name;
    EXPECT_EQ(got.net, want.net) << name;
    EXPECT_NEAR(got.bigBets, want.bigBets, 1e-6 * std::abs(want.bigBets) + 1e-9) << name;
    allInSum += got.allInAdjusted;
    netSum += static_cast<double>(got.net);
  }
  // Under the standard rules no chip is made or lost, and sharing the all-in pots by equity
  // keeps it so (the classic game's own pots keep or make a few).
  if (standard) {
    EXPECT_EQ(netSum, 0);
    EXPECT_NEAR(allInSum, 0, 1e-6);
  }
  std::remove(path.c_str());
  std::remove((path + "-wal").c_str());
  std::remove((path + "-shm").c_str());
}

INSTANTIATE_TEST_SUITE_P(BothRules, StatsCrossCheck,
                         ::testing::Values(RuleSet::Classic, RuleSet::Standard),
                         [](const auto& info) {
                           return info.param == RuleSet::Standard ? "Standard" : "Classic";
                         });

}  // namespace
}  // namespace holdem::stats
