// The history file: files it must not use are reported once and left byte for byte; two writers
// share one file; and a recorded simulation reads back with every chip accounted for.
#include "history/history_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/session.h"
#include "cli/simulate.h"
#include "history/history_export.h"
#include "settings/memory_settings.h"
#include "support/signature_script.h"

namespace holdem::testing {
namespace {

namespace fs = std::filesystem;
using history::HistoryStore;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class StoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("holdem-history-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  fs::path dir;
  std::vector<std::string> told;
  HistoryStore::Report tell = [this](const std::string& m) { told.push_back(m); };
};

// A file the store must refuse, how it is made, and the reason it gives.
struct Refused {
  const char* name;
  void (*make)(const std::string& path);
  const char* reason;
};

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
void sqliteFile(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

constexpr Refused kRefused[] = {
    {"random bytes", [](const std::string& p) { writeBytes(p, std::string(5000, 'x')); },
     "file is not a database"},
    {"another program's database",
     [](const std::string& p) { sqliteFile(p, "CREATE TABLE notes(text TEXT)"); },
     "it is not a hand history of this game"},
    {"a newer version",
     [](const std::string& p) {
       sqliteFile(p,
                  "PRAGMA application_id = 1752132708; PRAGMA user_version = 99;"
                  "CREATE TABLE hands(id INTEGER)");
     },
     "it was written by a newer version of the game"},
    {"a read-only file",
     [](const std::string& p) {
       { HistoryStore fresh(p, nullptr); }
       ::chmod(p.c_str(), 0444);
     },
     "the file is read-only"},
};

TEST_F(StoreTest, FilesItCannotUseAreToldOnceAndLeftAsTheyAre) {
  for (const Refused& row : kRefused) {
    SCOPED_TRACE(row.name);
    told.clear();
    const std::string path = (dir / row.name).string();
    row.make(path);
    if (::geteuid() == 0 && std::string(row.name) == "a read-only file") continue;  // root writes
    const std::string before = readAll(path);
    {
      HistoryStore store(path, tell);
      EXPECT_FALSE(store.isOpen());
      store.handFinished({});
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Cannot open the hand history " + path + ": " + row.reason +
                           "; play goes on without it");
    EXPECT_EQ(readAll(path), before);
  }
}

// Plays and records deals into path; the session's seed is the clock.
void recordSimulation(const std::string& path, std::int64_t deals, std::uint32_t seed) {
  MemorySettings settings;
  cli::Session session(settings, seed);
  HistoryStore store(path, nullptr);
  history::HandRecorder recorder(store);
  session.desktop.listeners.push_back(&recorder);
  session.afterCommand = [&](const TableState& ts) { recorder.observe(ts); };
  ASSERT_TRUE(cli::startSession(session));
  cli::simulate(session, deals, cli::Policy::Random, seed);
  recorder.finish();
}

TEST_F(StoreTest, TwoWritersKeepEveryHandOfBoth) {
  const std::string path = (dir / "shared.sqlite3").string();
  HistoryStore a(path, tell), b(path, tell);
  history::HandRecord h;
  h.end = history::HandEnd::Showdown;
  for (int i = 0; i < 50; ++i) {
    h.number = i;
    a.handStarted(h);
    b.handStarted(h);
    a.handFinished(h);
    b.handFinished(h);
  }
  a.flush();
  b.flush();
  int count = 0;
  a.forEachFinishedHand([&](const history::HandRecord&) { ++count; });
  EXPECT_EQ(count, 100);
  EXPECT_TRUE(told.empty());
}

// Every finished hand of a recorded simulation: the chips paid in plus what the rules create
// make the pot, which is what is paid out plus what the rules keep; and each seat ends a hand
// with the cash it starts the next one with, but where the options set it.
TEST_F(StoreTest, RecordedHandsAccountForEveryChip) {
  const std::string path = (dir / "soak.sqlite3").string();
  recordSimulation(path, 3000, 20261222);
  HistoryStore store(path, tell, HistoryStore::Access::Read);
  ASSERT_TRUE(store.isOpen());
  std::optional<history::HandRecord> previous;
  int hands = 0, continued = 0;
  store.forEachFinishedHand([&](const history::HandRecord& h) {
    ++hands;
    std::int64_t in = 0, out = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      in += history::paidIn(h, seat);
      out += history::paidOut(h, seat);
    }
    EXPECT_EQ(in + history::chipsCreated(h), history::potOf(h)) << "hand " << h.id;
    EXPECT_EQ(out + history::chipsKept(h), history::potOf(h)) << "hand " << h.id;
    bool adjusted = false;
    for (const auto& a : h.actions) adjusted = adjusted || a.kind == EventKind::Adjust;
    for (int seat = 0; seat < kSeatCount && !adjusted; ++seat)
      EXPECT_EQ(h.endCash[seat],
                h.startCash[seat] - history::paidIn(h, seat) + history::paidOut(h, seat))
          << "hand " << h.id << " seat " << seat;
    // Enter between two hands sets every seat to one value, and is the next hand's start.
    const bool allEqual = std::all_of(h.startCash.begin(), h.startCash.end(),
                                      [&](std::int32_t c) { return c == h.startCash[0]; });
    if (previous && previous->id + 1 == h.id && h.number == previous->number + 1 && !allEqual) {
      ++continued;
      EXPECT_EQ(h.startCash, previous->endCash) << "hand " << h.id;
    }
    previous = h;
  });
  EXPECT_GT(hands, 2000);
  EXPECT_GT(continued, 1000);
  std::ostringstream text;
  history::HandExporter exporter(text, history::ExportFormat::PokerStars);
  store.forEachFinishedHand([&](const history::HandRecord& h) { exporter.add(h); });
  EXPECT_TRUE(exporter.finish());
}

// Recording changes nothing of the game: the signature sessions print the same lines, and leave
// the generator in the same state, with a recorder writing to a file.
TEST_F(StoreTest, RecordingLeavesEveryDriverLineAsItIs) {
  for (int index = 0; index < kSignatureSessions; index += 8) {
    SCOPED_TRACE("session " + std::to_string(index));
    const SignatureSession script = signatureSession(index);
    const auto play = [&](bool record) {
      MemorySettings settings;
      cli::Session session(settings, script.clock);
      HistoryStore store((dir / std::to_string(index)).string(), tell);
      history::HandRecorder recorder(store);
      if (record) {
        session.desktop.listeners.push_back(&recorder);
        session.afterCommand = [&](const TableState& ts) { recorder.observe(ts); };
      }
      std::string lines;
      cli::startSession(session);
      lines += cli::stateLine(session, "start") + "\n";
      for (const std::string& line : script.lines)
        if (const auto out = cli::runLine(session, line)) lines += *out + "\n";
      const std::uint64_t end = session.ts().random.state;
      recorder.finish();
      return std::make_pair(lines, end);
    };
    EXPECT_EQ(play(true), play(false));
  }
  EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace holdem::testing
