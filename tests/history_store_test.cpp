// The history file: files it must not use are reported once and left byte for byte; two writers
// share one file; and a recorded simulation reads back with every chip accounted for.
#include "history/history_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/session.h"
#include "cli/simulate.h"
#include "history/history_export.h"
#include "settings/memory_settings.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/signature_script.h"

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

// The file as the version before this one wrote it: its schema, one match and one classic hand
// that Robot took uncontested from the blinds, Expert having no cash to post.
constexpr const char* kVersionTwoFile =
    "PRAGMA application_id = 1752132708; PRAGMA user_version = 2;"
    "CREATE TABLE matches(id INTEGER PRIMARY KEY, started INTEGER NOT NULL,"
    " initial_cash INTEGER NOT NULL, rules TEXT NOT NULL DEFAULT 'classic');"
    "CREATE TABLE hands(id INTEGER PRIMARY KEY, match_id INTEGER, number INTEGER NOT NULL,"
    " started INTEGER NOT NULL, small_bet INTEGER NOT NULL, big_bet INTEGER NOT NULL,"
    " small_blind INTEGER NOT NULL, big_blind INTEGER NOT NULL, ai_level INTEGER NOT NULL,"
    " big_blind_seat INTEGER NOT NULL, start_cash TEXT NOT NULL, sits_out INTEGER NOT NULL,"
    " hole TEXT NOT NULL, board TEXT NOT NULL, actions TEXT NOT NULL DEFAULT '',"
    " ending TEXT NOT NULL, result TEXT NOT NULL DEFAULT '', shown INTEGER NOT NULL DEFAULT 0,"
    " strength TEXT NOT NULL DEFAULT '0 0 0 0 0 0 0 0', end_cash TEXT NOT NULL DEFAULT '',"
    " board_shown INTEGER NOT NULL DEFAULT 0, user_net INTEGER NOT NULL DEFAULT 0,"
    " writer INTEGER NOT NULL DEFAULT 0, rules TEXT NOT NULL DEFAULT 'classic');"
    "CREATE INDEX hands_playing ON hands(writer) WHERE ending = 'playing';"
    "INSERT INTO matches VALUES(1, 100, 1200, 'classic');"
    "INSERT INTO hands(id, match_id, number, started, small_bet, big_bet, small_blind, big_blind,"
    " ai_level, big_blind_seat, start_cash, sits_out, hole, board, actions, ending, result,"
    " end_cash) VALUES(1, 1, 1, 100, 2, 4, 1, 2, 0, 7, '1200 0 0 0 0 0 0 1200', 126,"
    " 'Ah Kd 2c 3c Qs Qh Jd Jc 9s 8s 7d 6d 5h 4h Tc 9c', '2h 7s Ks 3d 8c',"
    " 'S61:0 B71:2 f01:0 w71:3', 'uncontested', 'Robot wins', '1200 0 0 0 0 0 0 1201');";

// What the hand of that file reads as: the classic seats around its big blind, and one pot of
// both blinds paid as its win says.
void expectOlderHandRead(const std::optional<history::HandRecord>& h) {
  ASSERT_TRUE(h);
  EXPECT_EQ(h->button, Pinhead);
  EXPECT_EQ(h->smallBlindSeat, Expert);
  EXPECT_EQ(h->bigBlindSeat, Robot);
  ASSERT_EQ(h->pots.size(), 1u);
  EXPECT_EQ(h->pots[0].amount, 3);
  EXPECT_EQ(h->pots[0].won, (std::array<std::int32_t, kSeatCount>{0, 0, 0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(h->pots[0].eligible,
            (std::array<bool, kSeatCount>{false, false, false, false, false, false, false, true}));
  EXPECT_EQ(h->returned, (std::array<std::int32_t, kSeatCount>{}));
  EXPECT_EQ(history::chipsCreated(*h), 1);
}

TEST_F(StoreTest, AFileOfTheVersionBeforeIsReadAsItStandsAndUpgradedWhenRecording) {
  const std::string path = (dir / "older.sqlite3").string();
  sqliteFile(path, kVersionTwoFile);
  const std::string before = readAll(path);
  {
    HistoryStore reading(path, tell, HistoryStore::Access::Read);
    ASSERT_TRUE(reading.isOpen());
    expectOlderHandRead(reading.hand(1));
  }
  EXPECT_EQ(readAll(path), before) << "reading writes nothing";
  {
    HistoryStore recording(path, tell);
    ASSERT_TRUE(recording.isOpen());
    expectOlderHandRead(recording.hand(1));
  }
  HistoryStore upgraded(path, tell, HistoryStore::Access::Read);
  expectOlderHandRead(upgraded.hand(1));
  EXPECT_TRUE(told.empty());
}

// A row whose figures no game could write is not read; the rest of the file is.
struct CraftedRow {
  const char* name;
  const char* set;  // the columns changed from the stored hand's
};
constexpr CraftedRow kCrafted[] = {
    {"a bet beyond 32 bits", "small_bet = 1099511627776"},
    {"a negative big blind", "big_blind = -2"},
    {"a seat beyond the table", "big_blind_seat = 8"},
    {"a button beyond the table", "button = -2"},
    {"a mask of nine seats", "sits_out = 511"},
    {"a pot beyond 32 bits", "pots = '4294967296:1:0,0,0,0,0,0,0,0'"},
    {"a share of a ninth seat", "pots = '3:1:3,0,0,0,0,0,0,0,0'"},
    {"a bet handed back to no seat", "returned = '1 2 3'"},
    {"an amount beyond 32 bits", "actions = 'c01:2147483648'"},
};

TEST_F(StoreTest, CraftedFiguresMakeOnlyTheirRowUnreadable) {
  for (const CraftedRow& row : kCrafted) {
    SCOPED_TRACE(row.name);
    const std::string path = (dir / row.name).string();
    {
      HistoryStore store(path, tell);
      history::HandRecord h;
      h.end = history::HandEnd::Showdown;
      h.button = Robot;
      for (int i = 0; i < 2; ++i) {
        store.handStarted(h);
        store.handFinished(h);
      }
    }
    sqliteFile(path, (std::string("UPDATE hands SET ") + row.set + " WHERE id = 1").c_str());
    HistoryStore store(path, tell, HistoryStore::Access::Read);
    std::vector<std::int64_t> read;
    EXPECT_FALSE(
        store.forEachFinishedHand([&](const history::HandRecord& h) { read.push_back(h.id); }));
    EXPECT_EQ(read, std::vector<std::int64_t>{2});
    EXPECT_FALSE(store.hand(1));
  }
  EXPECT_TRUE(told.empty());
}

// The extremes a file may hold are exported without overflow: the seat's cash is followed in
// 64 bits, so the chips Enter added are the whole span from the lowest to the highest cash.
TEST_F(StoreTest, ExtremeFiguresAreExportedExactly) {
  history::HandRecord h;
  h.end = history::HandEnd::Uncontested;
  h.button = Robot;
  h.startCash[You] = std::numeric_limits<std::int32_t>::min();
  h.actions = {{history::HandActionKind::Adjust, You, Stage::PreFlop,
                std::numeric_limits<std::int32_t>::max()},
               {history::HandActionKind::Call, You, Stage::PreFlop,
                std::numeric_limits<std::int32_t>::max()}};
  const std::string json = history::exportedHand(history::ExportFormat::OpenHandHistory, h);
  EXPECT_NE(json.find("\"action\":\"Added Chips\",\"amount\":4294967295,"), std::string::npos)
      << json;
  const std::string text = history::exportedHand(history::ExportFormat::PokerStars, h);
  EXPECT_NE(text.find("Seat 1: You (-$2147483648 in chips)"), std::string::npos) << text;
}

// Plays and records deals into path; the session's seed is the clock.
void recordSimulation(const std::string& path, std::int64_t deals, std::uint32_t seed,
                      RuleSet rules) {
  MemorySettings settings;
  cli::Session session(settings, seed, rules);
  HistoryStore store(path, nullptr);
  history::HandRecorder recorder(store);
  session.events.add(recorder);
  ASSERT_TRUE(cli::startSession(session));
  cli::simulate(session, deals, cli::Policy::Random, seed);
  recorder.finish();
}

// Stores count finished hands through store.
void storeHands(HistoryStore& store, int count) {
  history::HandRecord h;
  h.end = history::HandEnd::Showdown;
  for (int i = 0; i < count; ++i) {
    h.number = i + 1;
    store.handStarted(h);
    store.handFinished(h);
  }
  store.flush();
}

int finishedHands(HistoryStore& store) {
  int count = 0;
  EXPECT_TRUE(store.forEachFinishedHand([&](const history::HandRecord&) { ++count; }));
  return count;
}

std::set<std::string> filesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Names that SQLite would read as a URI or as a database in memory are files of that name.
// A hand dropped at its end takes the row written at its deal with it; the hand before, still
// waiting to be written, is kept.
TEST_F(StoreTest, ADroppedHandLeavesNoRow) {
  const std::string path = (dir / "dropped.sqlite3").string();
  {
    HistoryStore store(path, tell);
    history::HandRecord h;
    h.end = history::HandEnd::Uncontested;
    h.button = Robot;
    store.handStarted(h);
    store.handFinished(h);
    store.handStarted(h);
    store.handDropped();
  }
  HistoryStore store(path, tell, HistoryStore::Access::Read);
  const auto listed = store.page(std::nullopt, 10);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].end, history::HandEnd::Uncontested);
  EXPECT_TRUE(told.empty());
}

TEST_F(StoreTest, APathIsAlwaysTheNameOfAFile) {
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  for (const char* name : {"file:x.db?mode=memory", "file:y.db?vfs=unix-none", ":memory:"}) {
    SCOPED_TRACE(name);
    {
      HistoryStore store(name, tell);
      storeHands(store, 3);
    }
    EXPECT_TRUE(fs::is_regular_file(dir / name));
    HistoryStore reader(name, tell, HistoryStore::Access::Read);
    EXPECT_EQ(finishedHands(reader), 3);
  }
  fs::current_path(before);
  EXPECT_TRUE(told.empty()) << told.front();
}

// A reader writes nothing and leaves no file beside the one it reads: after a recording, in a
// folder that cannot be written, and while another copy records into the file.
TEST_F(StoreTest, AReaderLeavesNoFileBehind) {
  enum class Where { Closed, ReadOnlyFolder, WhileRecording };
  const struct {
    const char* name;
    Where where;
  } kRows[] = {{"a closed history", Where::Closed},
               {"a read-only folder", Where::ReadOnlyFolder},
               {"a history being recorded", Where::WhileRecording}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    const fs::path folder = dir / row.name;
    fs::create_directories(folder);
    const std::string path = (folder / "h.sqlite3").string();
    {
      HistoryStore fresh(path, tell);
      storeHands(fresh, 5);
    }
    const std::string bytes = readAll(path);
    std::optional<HistoryStore> writer;
    if (row.where == Where::WhileRecording) writer.emplace(path, tell);
    std::optional<testing_files::ReadOnlyFolder> readOnly;
    if (row.where == Where::ReadOnlyFolder) {
      readOnly.emplace(folder.string());
      ASSERT_TRUE(readOnly->ok());
    }
    const std::set<std::string> filesBefore = filesIn(folder);
    for (int pass = 0; pass < 2; ++pass) {
      if (writer) storeHands(*writer, 2);
      HistoryStore reader(path, tell, HistoryStore::Access::Read);
      EXPECT_EQ(finishedHands(reader), writer ? 7 + 2 * pass : 5);
    }
    EXPECT_EQ(filesIn(folder), filesBefore);
    if (!writer) {
      EXPECT_EQ(readAll(path), bytes);
    }
    writer.reset();
    readOnly.reset();
    EXPECT_EQ(filesIn(folder), std::set<std::string>{"h.sqlite3"});
  }
  EXPECT_TRUE(told.empty()) << told.front();
}

// A copy killed while recording leaves the file and its log; once the log's index is gone too,
// a reader of another user reads every hand, in a shared folder or one it cannot write, and
// leaves no file beside it, so that the owner's next run records as before.
TEST_F(StoreTest, AReaderOfAKilledRecordingLeavesNothingThatStopsTheOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "a reader of another user needs root to be made";
  constexpr uid_t kReader = 61003;  // no entry in the password database is needed
  const struct {
    const char* name;
    mode_t folderMode;
  } kRows[] = {{"a shared folder", 01777}, {"a folder the reader cannot write", 0755}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    const fs::path folder = dir / "shared";
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), row.folderMode), 0);
    const std::string path = (folder / "h.sqlite3").string();
    const int recorded = testing_files::runInChild([&] {
      HistoryStore writer(path, nullptr);
      storeHands(writer, 5);
      ::_exit(writer.isOpen() ? 0 : 1);  // killed: nothing closed, the log kept
      return 1;
    });
    ASSERT_EQ(recorded, 0);
    ASSERT_TRUE(fs::exists(path + "-wal"));
    fs::remove(path + "-shm");
    const std::set<std::string> left = filesIn(folder);

    const int read = testing_files::runInChild([&] {
      if (::setgid(kReader) != 0 || ::setuid(kReader) != 0) return 2;
      HistoryStore reader(path, nullptr, HistoryStore::Access::Read);
      return reader.isOpen() && finishedHands(reader) == 5 ? 0 : 1;
    });
    EXPECT_EQ(read, 0) << "the reader read every hand";
    EXPECT_EQ(filesIn(folder), left);

    HistoryStore owner(path, tell);
    storeHands(owner, 1);
    EXPECT_EQ(finishedHands(owner), 6);
    EXPECT_TRUE(told.empty()) << told.front();
  }
}

// A file another copy is creating reads, at whatever moment it is opened, as a history with
// or without the creator's hands, never as a file of another version or program; and a second
// copy recording into it from that moment on records beside the first.
TEST_F(StoreTest, AHistoryBeingCreatedReadsAsAHistory) {
  { std::ofstream(dir / "empty.sqlite3"); }
  {
    HistoryStore reader((dir / "empty.sqlite3").string(), tell, HistoryStore::Access::Read);
    EXPECT_TRUE(reader.isOpen());
    EXPECT_EQ(finishedHands(reader), 0);
    EXPECT_TRUE(reader.page(std::nullopt, 10).empty());
  }
  EXPECT_EQ(filesIn(dir), std::set<std::string>{"empty.sqlite3"});
  for (const auto access : {HistoryStore::Access::Read, HistoryStore::Access::Record}) {
    for (int round = 0; round < 60; ++round) {
      SCOPED_TRACE((access == HistoryStore::Access::Read ? "reader, round " : "writer, round ") +
                   std::to_string(round));
      const std::string path = (dir / ("created" + std::to_string(round))).string();
      fs::remove(path);
      std::thread creator([&] {
        HistoryStore store(path, tell);
        storeHands(store, 1);
      });
      while (!fs::exists(path)) std::this_thread::yield();
      {
        HistoryStore second(path, tell, access);
        EXPECT_TRUE(second.isOpen());
        if (access == HistoryStore::Access::Record) storeHands(second, 1);
      }
      creator.join();
      if (access == HistoryStore::Access::Record) {
        HistoryStore reader(path, tell, HistoryStore::Access::Read);
        EXPECT_EQ(finishedHands(reader), 2);
      }
    }
  }
  EXPECT_TRUE(told.empty()) << told.front();
}

// The tests that play: under each rule set.
class PlayedStoreTest : public StoreTest, public ::testing::WithParamInterface<RuleSet> {};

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
// make the pots and the bets handed back, which is what is paid out plus what the rules keep;
// and each seat ends a hand with the cash it starts the next one with, but where the options set
// it.
TEST_P(PlayedStoreTest, RecordedHandsAccountForEveryChip) {
  const std::string path = (dir / "soak.sqlite3").string();
  recordSimulation(path, 3000, 20261222, GetParam());
  HistoryStore store(path, tell, HistoryStore::Access::Read);
  ASSERT_TRUE(store.isOpen());
  std::optional<history::HandRecord> previous;
  int hands = 0, continued = 0;
  store.forEachFinishedHand([&](const history::HandRecord& h) {
    ++hands;
    std::int64_t in = 0, out = 0, back = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      in += history::paidIn(h, seat);
      out += history::paidOut(h, seat);
      back += h.returned[seat];
    }
    EXPECT_EQ(in + history::chipsCreated(h), history::potOf(h) + back) << "hand " << h.id;
    EXPECT_EQ(out + history::chipsKept(h), history::potOf(h) + back) << "hand " << h.id;
    bool adjusted = false;
    for (const auto& a : h.actions)
      adjusted = adjusted || a.kind == history::HandActionKind::Adjust;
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
TEST_P(PlayedStoreTest, RecordingLeavesEveryDriverLineAsItIs) {
  for (int index = 0; index < kSignatureSessions; index += 8) {
    SCOPED_TRACE("session " + std::to_string(index));
    const SignatureSession script = signatureSession(index);
    const auto play = [&](bool record) {
      MemorySettings settings;
      cli::Session session(settings, script.clock, GetParam());
      HistoryStore store((dir / std::to_string(index)).string(), tell);
      history::HandRecorder recorder(store);
      if (record) {
        session.events.add(recorder);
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

INSTANTIATE_TEST_SUITE_P(BothRules, PlayedStoreTest,
                         ::testing::Values(RuleSet::Classic, RuleSet::Standard),
                         [](const auto& info) {
                           return info.param == RuleSet::Standard ? "Standard" : "Classic";
                         });

}  // namespace
}  // namespace holdem::testing
