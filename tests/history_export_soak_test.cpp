// 20,000 simulated hands recorded into a history file, exported in both formats and read back by
// the tests' own readers: in every hand the chips paid in, with what the rules create as the text
// states it, make the pot, which is what is paid out with what the rules keep; both formats tell
// the same chips; and each seat ends a hand with the cash it starts the next one with, unless New
// game or Enter set the cash between the two.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/session.h"
#include "cli/simulate.h"
#include "history/history_export.h"
#include "history/history_store.h"
#include "history/recorder.h"
#include "settings/memory_settings.h"
#include "support/ohh_reader.h"
#include "support/pokerstars_reader.h"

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
class CashResetWatcher : public GameListener {
public:
  void onGameEvent(const GameEvent& e, const TableState&) override {
    switch (e.kind) {
      case EventKind::MatchStarted:
        inHand_ = false;
        pending_ = true;
        break;
      case EventKind::Adjust:
        pending_ = pending_ || !inHand_;
        break;
      case EventKind::HandStarted:
        resetBefore.push_back(pending_);
        pending_ = false;
        inHand_ = true;
        break;
      case EventKind::HandEnded:
        inHand_ = false;
        break;
      default:
        break;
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
Exports recordAndExport(const fs::path& file) {
  Exports out;
  std::vector<std::string> told;
  const history::HistoryStore::Report tell = [&told](const std::string& m) { told.push_back(m); };
  {
    MemorySettings settings;
    cli::Session session(settings, kSeed);
    history::HistoryStore store(file.string(), tell);
    KeepingSink keeping(store);
    history::HandRecorder recorder(keeping);
    CashResetWatcher watcher;
    session.desktop.matchListeners.push_back(&recorder);
    session.desktop.listeners.push_back(&watcher);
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
  std::ostringstream text, json;
  history::HandExporter toText(text, history::ExportFormat::PokerStars);
  history::HandExporter toJson(json, history::ExportFormat::OpenHandHistory);
  EXPECT_TRUE(store.forEachFinishedHand([&](const history::HandRecord& h) {
    ++out.finishedHands;
    out.stored.push_back(h);
    toText.add(h);
    toJson.add(h);
  }));
  EXPECT_TRUE(toText.finish());
  EXPECT_TRUE(toJson.finish());
  EXPECT_EQ(told, std::vector<std::string>{});
  out.pokerStars = text.str();
  out.openHandHistory = json.str();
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

class ExportSoak : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    const fs::path file =
        fs::temp_directory_path() / ("holdem-export-soak-" + std::to_string(::getpid()));
    fs::remove(file);
    exports_ = new Exports(recordAndExport(file));
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(file.string() + end);
  }
  static void TearDownTestSuite() {
    delete exports_;
    exports_ = nullptr;
  }
  static const Exports& exports() { return *exports_; }

private:
  static inline Exports* exports_ = nullptr;
};

// The file gives back every finished hand as the recorder made it, field for field; only the
// rows' ids are the file's own.
TEST_F(ExportSoak, TheFileKeepsEveryRecordAsMade) {
  const Exports& e = exports();
  ASSERT_EQ(e.stored.size(), e.recorded.size());
  for (std::size_t i = 0; i < e.stored.size(); ++i) {
    history::HandRecord made = e.recorded[i];
    made.id = e.stored[i].id;
    made.matchId = e.stored[i].matchId;
    ASSERT_EQ(e.stored[i], made) << "hand #" << made.id;
  }
}

TEST_F(ExportSoak, PokerStarsTextAccountsForEveryChip) {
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
    EXPECT_EQ(h.totalIn() + h.created, h.pot) << "paid in and created make the total pot";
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

TEST_F(ExportSoak, OpenHandHistoryTellsTheSameChips) {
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
    EXPECT_EQ(h.totalIn() + t.created, h.pot);
    EXPECT_EQ(h.totalOut() + t.kept, h.pot);
    EXPECT_EQ(h.startCash, t.startCash);
    EXPECT_EQ(h.paidIn, t.paidIn);
    EXPECT_EQ(h.paidOut, t.paidOut);
    EXPECT_EQ(h.endCash, t.endCash);
    if (i + 1 < json.size() && !cashMayJump(h, json[i + 1], e)) {
      EXPECT_EQ(json[i + 1].startCash, h.endCash) << "the next hand starts with the end cash";
    }
  }
}

}  // namespace
}  // namespace holdem::testing
