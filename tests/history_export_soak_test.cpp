// 20,000 simulated hands of each rule set recorded into a history file, exported in both formats
// and read back by the tests' own readers: in every hand the chips paid in, with what the rules
// create as the text states it, make the pots and the bets handed back, and the pots are what is
// paid out with what the rules keep; both formats tell the same chips; and each seat ends a hand
// with the cash it starts the next one with, unless New game or Enter set the cash between the
// two.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "cli/session.h"
#include "cli/simulate.h"
#include "history/history_store.h"
#include "history/recorder.h"
#include "settings/memory_settings.h"
#include "tests/support/finished_hands.h"
#include "tests/support/ohh_reader.h"
#include "tests/support/pokerstars_reader.h"

namespace holdem::testing {
namespace {

namespace fs = std::filesystem;

// The sanitizer build runs the tests too, ten times slower: a tenth of the hands there.
#ifdef NDEBUG
constexpr std::int64_t kDeals = 20000;
#else
constexpr std::int64_t kDeals = 2000;
#endif
constexpr std::uint32_t kSeed = 20260117;

// For each hand dealt, in order, whether New game or Enter set the cash since the hand before it
// ended: then its start cash is no continuation. Enter during a hand is in that hand's record.
class CashResetWatcher : public MatchListener {
public:
  void onMatchEvent(const MatchEvent& event) override {
    if (std::holds_alternative<MatchStartedEvent>(event)) {
      inHand_ = false;
      pending_ = true;
    } else if (std::holds_alternative<CashAdjustedEvent>(event)) {
      pending_ = pending_ || !inHand_;
    } else if (std::holds_alternative<HandStartedEvent>(event)) {
      resetBefore.push_back(pending_);
      pending_ = false;
      inHand_ = true;
    } else if (std::holds_alternative<HandEndedEvent>(event)) {
      inHand_ = false;
    }
  }
  std::vector<bool> resetBefore;  // by the hand's row in the history file, less one

private:
  bool inHand_ = false, pending_ = false;
};

// Passes the records on to the history file and keeps a copy of each hand that was finished.
class KeepingSink : public history::HandSink {
public:
  explicit KeepingSink(history::HandSink& next) : next_(next) {}
  void matchStarted(const history::MatchStart& m) override { next_.matchStarted(m); }
  void handStarted(const history::HandRecord& h) override { next_.handStarted(h); }
  void handFinished(const history::HandRecord& h) override {
    next_.handFinished(h);
    if (h.end != history::HandEnd::Abandoned) kept.push_back(h);
  }
  std::vector<history::HandRecord> kept;

private:
  history::HandSink& next_;
};

struct Exports {
  std::string pokerStars, openHandHistory;
  std::vector<bool> resetBefore;
  std::int64_t finishedHands = 0;
  std::vector<history::HandRecord> recorded;  // as the recorder made them
  std::vector<history::HandRecord> stored;    // as the file gives them back
};

// Plays and records kDeals hands into a fresh file, then exports every finished hand.
Exports recordAndExport(const fs::path& file, RuleSet rules) {
  Exports out;
  std::vector<std::string> told;
  const history::HistoryStore::Report tell = [&told](const std::string& m) { told.push_back(m); };
  {
    MemorySettings settings;
    cli::Session session(settings, kSeed, rules);
    history::HistoryStore store(file.string(), tell);
    KeepingSink keeping(store);
    history::HandRecorder recorder(keeping);
    CashResetWatcher watcher;
    session.events.add(recorder);
    session.events.add(watcher);
    EXPECT_TRUE(cli::startSession(session));
    const cli::SimulationSummary summary =
        cli::simulate(session, kDeals, cli::Policy::Random, kSeed);
    EXPECT_EQ(summary.violation, "");
    recorder.finish();
    out.resetBefore = watcher.resetBefore;
    out.recorded = std::move(keeping.kept);
  }
  history::HistoryStore store(file.string(), tell, history::HistoryStore::Access::Read);
  EXPECT_TRUE(store.isOpen());
  FinishedHands exported = exportFinishedHands(store);
  EXPECT_EQ(told, std::vector<std::string>{});
  out.finishedHands = static_cast<std::int64_t>(exported.records.size());
  out.stored = std::move(exported.records);
  out.pokerStars = std::move(exported.pokerStars);
  out.openHandHistory = std::move(exported.openHandHistory);
  return out;
}

std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Whether the cash may jump between a hand and the one read after it: a hand between them that
// was abandoned (its row is missing), or New game or Enter before the later one.
bool cashMayJump(const ReadHand& earlier, const ReadHand& later, const Exports& e) {
  if (later.id != earlier.id + 1) return true;
  const auto row = static_cast<std::size_t>(later.id - 1);
  return row >= e.resetBefore.size() || e.resetBefore[row];
}

// The run of each rule set, played once for all the tests that read it.
class ExportSoak : public ::testing::TestWithParam<RuleSet> {
protected:
  static void TearDownTestSuite() { runs_.clear(); }
  const Exports& exports() const {
    std::unique_ptr<Exports>& run = runs_[GetParam()];
    if (!run) {
      const fs::path file =
          fs::temp_directory_path() / ("holdem-export-soak-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(static_cast<int>(GetParam())));
      fs::remove(file);
      run = std::make_unique<Exports>(recordAndExport(file, GetParam()));
      for (const char* end : {"", "-wal", "-shm"}) fs::remove(file.string() + end);
    }
    return *run;
  }

private:
  static inline std::map<RuleSet, std::unique_ptr<Exports>> runs_;
};

std::int64_t total(const std::array<std::int64_t, kReadSeats>& chips) {
  std::int64_t sum = 0;
  for (std::int64_t c : chips) sum += c;
  return sum;
}

// The file gives back every finished hand as the recorder made it, field for field; only the
// rows' ids are the file's own.
TEST_P(ExportSoak, TheFileKeepsEveryRecordAsMade) {
  const Exports& e = exports();
  ASSERT_EQ(e.stored.size(), e.recorded.size());
  for (std::size_t i = 0; i < e.stored.size(); ++i) {
    history::HandRecord made = e.recorded[i];
    made.id = e.stored[i].id;
    made.matchId = e.stored[i].matchId;
    ASSERT_EQ(e.stored[i], made) << "hand #" << made.id;
  }
}

TEST_P(ExportSoak, PokerStarsTextAccountsForEveryChip) {
  const Exports& e = exports();
  const std::vector<ReadHand> hands = readPokerStarsHands(e.pokerStars);
  ASSERT_EQ(static_cast<std::int64_t>(hands.size()), e.finishedHands);
  EXPECT_EQ(occurrences(e.pokerStars, "\n\n\nPokerStars Hand #"), hands.size() - 1)
      << "hands are separated by two blank lines";
  std::int64_t continued = 0, created = 0, kept = 0, adjusted = 0;
  for (std::size_t i = 0; i < hands.size(); ++i) {
    const ReadHand& h = hands[i];
    SCOPED_TRACE("hand #" + std::to_string(h.id));
    EXPECT_EQ(h.faults, std::vector<std::string>{});
    EXPECT_EQ(h.totalIn() + h.created, h.pot + total(h.returned))
        << "paid in and created make the total pot and the bets handed back";
    EXPECT_EQ(h.totalOut() + h.kept, h.pot) << "the total pot is paid out or kept";
    EXPECT_EQ(h.summaryWon, h.paidOut) << "the summary's seat lines tell what was collected";
    created += h.created != 0;
    kept += h.kept != 0;
    adjusted += h.adjusted;
    if (i + 1 < hands.size() && !cashMayJump(h, hands[i + 1], e)) {
      ++continued;
      EXPECT_EQ(hands[i + 1].startCash, h.endCash) << "the next hand starts with the end cash";
    }
  }
  std::cout << hands.size() << " hands read back; " << continued << " continued by the next, "
            << created << " with chips created, " << kept << " with chips kept, " << adjusted
            << " with the cash set during the hand\n";
  // The random user plays long matches: most hands follow the one before.
  EXPECT_GT(continued, static_cast<std::int64_t>(hands.size()) / 2);
}

TEST_P(ExportSoak, OpenHandHistoryTellsTheSameChips) {
  const Exports& e = exports();
  const std::vector<ReadHand> text = readPokerStarsHands(e.pokerStars);
  const std::vector<ReadHand> json = readOpenHandHistoryHands(e.openHandHistory);
  ASSERT_EQ(static_cast<std::int64_t>(json.size()), e.finishedHands);
  ASSERT_EQ(json.size(), text.size());
  EXPECT_EQ(occurrences(e.openHandHistory, "}}\n\n{\"ohh\":"), json.size() - 1)
      << "objects are separated by one blank line";
  EXPECT_EQ(occurrences(e.openHandHistory, "\n"), 2 * json.size() - 1) << "one line per hand";
  for (std::size_t i = 0; i < json.size(); ++i) {
    const ReadHand& h = json[i];
    const ReadHand& t = text[i];
    SCOPED_TRACE("hand #" + std::to_string(h.id));
    EXPECT_EQ(h.faults, std::vector<std::string>{});
    ASSERT_EQ(h.id, t.id);
    // The chips the rules create are only in the text's summary; the amounts are the same.
    EXPECT_EQ(h.pot, t.pot);
    EXPECT_EQ(h.totalIn() + t.created, h.pot + total(t.returned));
    EXPECT_EQ(h.totalOut() + t.kept, h.pot);
    EXPECT_EQ(h.startCash, t.startCash);
    EXPECT_EQ(h.paidIn, t.paidIn);
    EXPECT_EQ(h.paidOut, t.paidOut);
    // The JSON has no place for a bet handed back: its cash is the text's less those bets.
    std::array<std::int64_t, kReadSeats> endCash = h.endCash;
    for (int seat = 0; seat < kReadSeats; ++seat) endCash[seat] += t.returned[seat];
    EXPECT_EQ(endCash, t.endCash);
    if (i + 1 < json.size() && !cashMayJump(h, json[i + 1], e)) {
      EXPECT_EQ(json[i + 1].startCash, endCash) << "the next hand starts with the end cash";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothRules, ExportSoak,
                         ::testing::Values(RuleSet::Classic, RuleSet::Standard),
                         [](const auto& info) {
                           return info.param == RuleSet::Standard ? "Standard" : "Classic";
                         });

}  // namespace
}  // namespace holdem::testing
