// The figures read back from the history file equal an independent count over the game's events:
// 20,000 simulated hands recorded into a file, and a listener beside the recorder that counts the
// same sums straight from the events as they happen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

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
class EventCounter : public GameListener {
public:
  void onGameEvent(const GameEvent& e, const TableState& ts) override {
    const auto seat = static_cast<std::size_t>(e.seat);
    switch (e.kind) {
      case EventKind::MatchStarted:
        inHand_ = false;
        return;
      case EventKind::HandStarted:
        inHand_ = true;
        hand_ = {};
        bigBet_ = ts.bigBet;
        for (std::size_t s = 0; s < kSeatCount; ++s) hand_[s].dealt = ts.sitsOut[s] == 0;
        afterFlop_ = false;
        return;
      default:
        break;
    }
    if (!inHand_) return;
    Seat& s = hand_[seat];
    switch (e.kind) {
      case EventKind::PostSmallBlind:
      case EventKind::PostBigBlind:
        s.paid += e.amount;
        break;
      case EventKind::Call:
      case EventKind::Raise:
        s.paid += e.amount;
        if (!afterFlop_) {
          s.voluntary = true;
          s.raisedPreFlop = s.raisedPreFlop || e.kind == EventKind::Raise;
        } else {
          (e.kind == EventKind::Raise ? s.laterRaises : s.laterCalls) += 1;
        }
        break;
      case EventKind::Fold:
        s.folded = true;
        break;
      case EventKind::Flop:
        afterFlop_ = true;
        for (Seat& each : hand_) each.sawFlop = each.dealt && !each.folded;
        break;
      case EventKind::Win:
        // A tie that leaves a winner no chip of a small pot wins that seat nothing.
        s.received += e.amount;
        s.won = s.won || e.amount > 0;
        break;
      case EventKind::HandEnded:
        endHand();
        break;
      default:
        break;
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

  void endHand() {
    inHand_ = false;
    ++hands;
    int stillIn = 0;
    for (const Seat& s : hand_) stillIn += s.dealt && !s.folded;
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
  std::int32_t bigBet_ = 0;
  std::array<Seat, kSeatCount> hand_{};
};

TEST(StatsCrossCheck, FileFiguresEqualTheEventsCount) {
  const std::string path =
      ::testing::TempDir() + "stats_crosscheck_" + std::to_string(::getpid()) + ".sqlite3";
  std::remove(path.c_str());
  EventCounter counter;
  {
    MemorySettings settings;
    cli::Session session(settings, kSeed);
    history::HistoryStore store(path, [](const std::string& m) { ADD_FAILURE() << m; });
    history::HandRecorder recorder(store);
    session.desktop.matchListeners.push_back(&recorder);
    session.desktop.listeners.push_back(&counter);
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
  }
  std::remove(path.c_str());
  std::remove((path + "-wal").c_str());
  std::remove((path + "-shm").c_str());
}

}  // namespace
}  // namespace holdem::stats
