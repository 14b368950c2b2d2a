#include "history/history_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>

#include "history/card_text.h"
#include "history/record_columns.h"
#include "table/money.h"

namespace holdem::history {
namespace {

// Marks the file as this game's history, so that another program's database is never taken
// for one ("hold" in ASCII).
constexpr std::int32_t kApplicationId = 0x686f6c64;
constexpr int kBusyWaitMs = 5000;  // another copy's transaction is waited for this long
constexpr int kBusyRetryMs = 5;    // the step of a wait SQLite leaves to its caller

// The steps of the schema: step i takes a file from version i to version i + 1. Each runs in
// one transaction with the new version number.
constexpr std::array<std::string_view, kSchemaVersion> kSchemaSteps{
    // 1: matches and hands.
    "CREATE TABLE matches(id INTEGER PRIMARY KEY, started INTEGER NOT NULL,"
    " initial_cash INTEGER NOT NULL);"
    "CREATE TABLE hands(id INTEGER PRIMARY KEY, match_id INTEGER, number INTEGER NOT NULL,"
    " started INTEGER NOT NULL, small_bet INTEGER NOT NULL, big_bet INTEGER NOT NULL,"
    " small_blind INTEGER NOT NULL, big_blind INTEGER NOT NULL, ai_level INTEGER NOT NULL,"
    " big_blind_seat INTEGER NOT NULL, start_cash TEXT NOT NULL, sits_out INTEGER NOT NULL,"
    " hole TEXT NOT NULL, board TEXT NOT NULL, actions TEXT NOT NULL DEFAULT '',"
    " ending TEXT NOT NULL, result TEXT NOT NULL DEFAULT '', shown INTEGER NOT NULL DEFAULT 0,"
    " strength TEXT NOT NULL DEFAULT '0 0 0 0 0 0 0 0', end_cash TEXT NOT NULL DEFAULT '',"
    " board_shown INTEGER NOT NULL DEFAULT 0, user_net INTEGER NOT NULL DEFAULT 0,"
    " writer INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX hands_playing ON hands(writer) WHERE ending = 'playing';",
    // 2: the rule set each match and hand was played under.
    "ALTER TABLE matches ADD COLUMN rules TEXT NOT NULL DEFAULT 'classic';"
    "ALTER TABLE hands ADD COLUMN rules TEXT NOT NULL DEFAULT 'classic';",
    // 3: the button and the small blind as dealt, each pot with its winners, the bets handed
    // back. Older rows keep -1 and '': they are read as the classic game dealt and paid them.
    "ALTER TABLE hands ADD COLUMN button INTEGER NOT NULL DEFAULT -1;"
    "ALTER TABLE hands ADD COLUMN small_blind_seat INTEGER NOT NULL DEFAULT -1;"
    "ALTER TABLE hands ADD COLUMN pots TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE hands ADD COLUMN returned TEXT NOT NULL DEFAULT '';",
};

// The oldest version a file may have to be read: the rule set column came with it.
constexpr int kOldestReadable = 2;

// The record's columns; a file of an older version gives the defaults of the columns it lacks.
std::string handColumns(std::int64_t version) {
  std::string columns =
      "id, match_id, number, started, rules, small_bet, big_bet, small_blind, big_blind,"
      " ai_level, big_blind_seat, start_cash, sits_out, hole, board, actions, ending, result,"
      " shown, strength, end_cash";
  columns += version >= 3 ? ", button, small_blind_seat, pots, returned" : ", -1, -1, '', ''";
  return columns;
}

std::string text(sqlite3_stmt* s, int column) {
  const unsigned char* t = sqlite3_column_text(s, column);
  return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
}

// The column's text as SQLite holds it, valid until the next step.
std::string_view textView(sqlite3_stmt* s, int column) {
  const unsigned char* t = sqlite3_column_text(s, column);
  if (!t) return {};
  return {reinterpret_cast<const char*>(t),
          static_cast<std::size_t>(sqlite3_column_bytes(s, column))};
}

void bindText(sqlite3_stmt* s, int index, const std::string& value) {
  sqlite3_bind_text(s, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

// Runs a statement that returns no rows to its end and resets it; the SQLite result code.
int runToEnd(sqlite3_stmt* s) {
  int rc = sqlite3_step(s);
  while (rc == SQLITE_ROW) rc = sqlite3_step(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// SQLite's reason for the last fault, with the system's own where there is one ("disk I/O
// error (File too large)").
std::string faultOf(sqlite3* db) {
  std::string reason = sqlite3_errmsg(db);
  if (const int error = sqlite3_system_errno(db); error != 0)
    reason += std::string(" (") + std::strerror(error) + ")";
  return reason;
}

int queryInteger(sqlite3* db, const char* sql, std::int64_t& value) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
      value = sqlite3_column_int64(s, 0);
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(s);
  return rc;
}

// The board the user saw: all five at a showdown, else as far as the stages went.
int boardShownOf(const HandRecord& h) {
  if (h.end == HandEnd::Showdown) return kBoardCardCount;
  if (reached(h, Stage::River)) return boardCardsShown(Stage::River);
  if (reached(h, Stage::Turn)) return boardCardsShown(Stage::Turn);
  if (reached(h, Stage::Flop)) return boardCardsShown(Stage::Flop);
  return 0;
}

// Binds the columns a hand's end writes, parameters 1-10 and 24-25.
void bindEnd(sqlite3_stmt* s, const HandRecord& h) {
  bindText(s, 24, potsText(h.pots));
  bindText(s, 25, seatNumbersText(h.returned));
  bindText(s, 1, holeCardsText(h.hole));
  bindText(s, 2, boardText(h.board));
  bindText(s, 3, actionsText(h.actions));
  bindText(s, 4, std::string(handEndName(h.end)));
  bindText(s, 5, h.resultLine);
  sqlite3_bind_int64(s, 6, seatMask(h.shown));
  bindText(s, 7, seatNumbersText(h.strength));
  bindText(s, 8, seatNumbersText(h.endCash));
  sqlite3_bind_int(s, 9, boardShownOf(h));
  sqlite3_bind_int64(s, 10, paidOut(h, You) - paidIn(h, You));
}

// Binds the deal's columns and the writer, parameters 11-23 and 26-27.
void bindDeal(sqlite3_stmt* s, const HandRecord& h, std::optional<std::int64_t> matchId) {
  if (matchId)
    sqlite3_bind_int64(s, 11, *matchId);
  else
    sqlite3_bind_null(s, 11);
  sqlite3_bind_int(s, 12, h.number);
  sqlite3_bind_int64(s, 13, h.startTime);
  bindText(s, 14, h.rules);
  sqlite3_bind_int(s, 15, h.smallBet);
  sqlite3_bind_int(s, 16, h.bigBet);
  sqlite3_bind_int(s, 17, h.smallBlind);
  sqlite3_bind_int(s, 18, h.bigBlind);
  sqlite3_bind_int(s, 19, h.aiLevel);
  sqlite3_bind_int(s, 20, h.bigBlindSeat);
  bindText(s, 21, seatNumbersText(h.startCash));
  sqlite3_bind_int64(s, 22, seatMask(h.sitsOut));
  sqlite3_bind_int64(s, 23, static_cast<std::int64_t>(::getpid()));
  sqlite3_bind_int(s, 26, h.button);
  sqlite3_bind_int(s, 27, h.smallBlindSeat);
}

constexpr const char* kInsertHand =
    "INSERT INTO hands(hole, board, actions, ending, result, shown, strength, end_cash,"
    " board_shown, user_net, match_id, number, started, rules, small_bet, big_bet, small_blind,"
    " big_blind, ai_level, big_blind_seat, start_cash, sits_out, writer, pots, returned, button,"
    " small_blind_seat)"
    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18,"
    " ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27)";
constexpr const char* kFinishHand =
    "UPDATE hands SET hole = ?1, board = ?2, actions = ?3, ending = ?4, result = ?5, shown = ?6,"
    " strength = ?7, end_cash = ?8, board_shown = ?9, user_net = ?10, pots = ?24,"
    " returned = ?25 WHERE id = ?11";

// A whole number from a column, none when it is outside [lowest, highest].
std::optional<std::int32_t> integerIn(sqlite3_stmt* s, int column, std::int64_t lowest,
                                      std::int64_t highest) {
  if (sqlite3_column_type(s, column) != SQLITE_INTEGER) return std::nullopt;
  const std::int64_t v = sqlite3_column_int64(s, column);
  if (v < lowest || v > highest) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

constexpr std::int64_t kMostChips = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kWholeSeatMask = (std::int64_t{1} << kSeatCount) - 1;

// The one pot of a hand stored before the pots were: its wins are the shares.
PotResult potOfWins(const HandRecord& h) {
  PotResult pot;
  for (const HandAction& a : h.actions)
    if (a.kind == HandActionKind::Win) {
      std::int32_t& won = pot.won[static_cast<std::size_t>(a.seat)];
      won = saturate(std::int64_t{won} + a.amount);
    }
  return pot;
}

// A hand stored before the button, the small blind and the pots were: the classic game's seats
// around its big blind, and its one pot of both blinds and every call and raise, paid as the
// wins say.
void completeOlderRow(HandRecord& h) {
  if (h.bigBlindSeat >= 0 && h.bigBlindSeat < kSeatCount) {
    h.smallBlindSeat = smallBlindSeatOf(positionCodeOf(h.bigBlindSeat));
    h.button = (h.smallBlindSeat + kSeatCount - 1) % kSeatCount;
  }
  if (h.end != HandEnd::Showdown && h.end != HandEnd::Uncontested) return;
  PotResult pot = potOfWins(h);
  std::int64_t amount = std::int64_t{h.smallBlind} + h.bigBlind;
  for (const HandAction& a : h.actions)
    if (a.kind == HandActionKind::Call || a.kind == HandActionKind::Raise) amount += a.amount;
  pot.amount = saturate(amount);
  pot.eligible = seatsStillIn(h);
  h.pots = {pot};
}

std::optional<HandRecord> recordOfRow(sqlite3_stmt* s) {
  HandRecord h;
  h.id = sqlite3_column_int64(s, 0);
  h.matchId = sqlite3_column_int64(s, 1);
  h.startTime = sqlite3_column_int64(s, 3);
  h.rules = text(s, 4);
  const auto number = integerIn(s, 2, 0, kMostChips);
  const auto smallBet = integerIn(s, 5, 0, kMostChips);
  const auto bigBet = integerIn(s, 6, 0, kMostChips);
  const auto smallBlind = integerIn(s, 7, 0, kMostChips);
  const auto bigBlind = integerIn(s, 8, 0, kMostChips);
  const auto aiLevel = integerIn(s, 9, -1, kMostChips);
  const auto bigBlindSeat = integerIn(s, 10, kNoSeat, kSeatCount - 1);
  const auto startCash = seatNumbersOfText(text(s, 11));
  const auto sitsOut = integerIn(s, 12, 0, kWholeSeatMask);
  const auto hole = holeCardsOfText(text(s, 13));
  const auto board = boardOfText(text(s, 14));
  const auto actions = actionsOfText(text(s, 15));
  const auto end = handEndOfName(text(s, 16));
  h.resultLine = text(s, 17);
  const auto shown = integerIn(s, 18, 0, kWholeSeatMask);
  const auto strength = seatNumbersOfText(text(s, 19));
  const auto endCash = seatNumbersOfText(text(s, 20));
  const auto button = integerIn(s, 21, kNoSeat, kSeatCount - 1);
  const auto smallBlindSeat = integerIn(s, 22, kNoSeat, kSeatCount - 1);
  const bool pots = potsOfText(textView(s, 23), h.pots);
  const std::string returnedText = text(s, 24);
  const auto returned = returnedText.empty()
                            ? std::optional<std::array<std::int32_t, kSeatCount>>{std::in_place}
                            : seatNumbersOfText(returnedText);
  if (!number || !smallBet || !bigBet || !smallBlind || !bigBlind || !aiLevel || !bigBlindSeat ||
      !startCash || !sitsOut || !hole || !board || !actions || !end || !shown || !strength ||
      !endCash || !button || !smallBlindSeat || !pots || !returned)
    return std::nullopt;
  h.number = *number;
  h.smallBet = *smallBet;
  h.bigBet = *bigBet;
  h.smallBlind = *smallBlind;
  h.bigBlind = *bigBlind;
  h.aiLevel = *aiLevel;
  h.bigBlindSeat = *bigBlindSeat;
  h.button = *button;
  h.smallBlindSeat = *smallBlindSeat;
  h.startCash = *startCash;
  h.sitsOut = seatsOfMask(*sitsOut);
  h.hole = *hole;
  h.board = *board;
  h.actions = *actions;
  h.end = *end;
  h.shown = seatsOfMask(*shown);
  h.strength = *strength;
  h.endCash = *endCash;
  h.returned = *returned;
  if (h.button == kNoSeat && h.pots.empty()) completeOlderRow(h);
  return h;
}

// The name SQLite is given for a path: always a file of that name, never a URI or one of its
// special names (a relative "file:x?mode=memory" or ":memory:" is a file in the current folder).
std::string plainName(const std::string& path) {
  return path.empty() || path.front() == '/' ? path : "./" + path;
}

// The name and the way a file is opened with.
struct SqliteName {
  std::string text;
  bool uri = false;       // text is a URI (the immutable open)
  bool writable = false;  // opened read-write with every write refused
  bool copy = false;      // a copy of the file and its log is read instead
};

std::string uriOfPath(const std::string& path) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const char c : std::filesystem::absolute(path).string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri;
}

// How a reader opens the file so that it writes nothing and leaves nothing beside it. Where the
// file and its folder can be written, another copy may record into it at any time: the file is
// opened for writing but with every write refused, so that SQLite shares its write-ahead log and
// removes the log and its index when the last connection closes. Where they cannot be written,
// no copy can record into it: it is opened read-only, and, with no log beside it, as immutable,
// so that SQLite creates no log (a read-only open of a WAL file would create one and keep it).
SqliteName readerName(const std::string& path) {
  const std::string folder = std::filesystem::path(plainName(path)).parent_path().string();
  if (::access(path.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK | X_OK) == 0)
    return {plainName(path), false, true};
  // A log with its index beside it: a copy is recording, or was stopped; the index is shared
  // read-only. A log alone is what a copy killed while recording leaves once the index is gone:
  // a read-only open would make the index, owned by this reader (so that the owner's next run
  // could not record) or, where the folder cannot be written, fail. The file and its log are
  // then read from a private copy.
  const bool log = ::access((path + "-wal").c_str(), F_OK) == 0;
  if (log && ::access((path + "-shm").c_str(), F_OK) == 0) return {plainName(path), false, false};
  if (log) return {{}, false, false, true};
  return {uriOfPath(path) + "?immutable=1", true, false};
}

constexpr char kCopyName[] = "/history.sqlite3";

// Copies the file and its log into a new private folder; the folder, or empty on failure.
std::string privateCopy(const std::string& path) {
  std::string folder = (std::filesystem::temp_directory_path() / "holdem-reader-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) return {};
  std::error_code failed;
  for (const char* suffix : {"", "-wal"}) {
    std::filesystem::copy_file(path + suffix, folder + kCopyName + suffix, failed);
    if (failed) break;
  }
  if (failed) {
    std::filesystem::remove_all(folder, failed);
    return {};
  }
  return folder;
}

bool processHasEnded(std::int64_t pid) {
  if (pid <= 0 || pid == static_cast<std::int64_t>(::getpid())) return true;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

HistoryStore::HistoryStore(std::string path, Report report, Access access)
    : path_(std::move(path)), report_(std::move(report)), access_(access) {
  const bool reading = access_ == Access::Read;
  if (!openFile() || (!reading && !setUpSchema()) || !prepareStatements()) {
    close();
    return;
  }
  if (!reading) abandonHandsOfEndedCopies();
}

bool HistoryStore::refuse(const std::string& reason) {
  if (report_)
    report_("Cannot open the hand history " + path_ + ": " + reason +
            (access_ == Access::Record ? "; play goes on without it" : ""));
  return false;
}

HistoryStore::~HistoryStore() {
  flush();
  close();
}

void HistoryStore::close() {
  for (sqlite3_stmt* s :
       {insertMatch_, insertHand_, finishHand_, selectPage_, selectHand_, selectFinished_})
    sqlite3_finalize(s);
  sqlite3_finalize(selectFinishedIn_);
  sqlite3_finalize(selectPlayIn_);
  insertMatch_ = insertHand_ = finishHand_ = selectPage_ = selectHand_ = selectFinished_ = nullptr;
  selectFinishedIn_ = selectPlayIn_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  if (!copyFolder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(copyFolder_, ignored);
    copyFolder_.clear();
  }
}

bool HistoryStore::openFile() {
  const bool reading = access_ == Access::Read;
  // Checked before SQLite sees the file: it would open a read-only file read-only, quietly.
  struct stat st {};
  if (::stat(path_.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return refuse("it is not a file");
    if (::access(path_.c_str(), reading ? R_OK : R_OK | W_OK) != 0)
      return refuse(reading ? "the file cannot be read" : "the file is read-only");
  } else if (reading) {
    return refuse("there is no such file");
  }
  SqliteName name = reading ? readerName(path_) : SqliteName{plainName(path_), false, false};
  if (name.copy) {
    copyFolder_ = privateCopy(path_);
    if (copyFolder_.empty()) return refuse("its log cannot be copied to be read");
    name.text = copyFolder_ + kCopyName;
  }
  const int flags = reading && !name.writable ? SQLITE_OPEN_READONLY
                    : reading                 ? SQLITE_OPEN_READWRITE
                                              : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc =
      sqlite3_open_v2(name.text.c_str(), &db_, flags | (name.uri ? SQLITE_OPEN_URI : 0), nullptr);
  if (rc != SQLITE_OK) return refuse(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyWaitMs);
  if (reading && name.writable) {
    rc = sqlite3_exec(db_, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return refuse(sqlite3_errmsg(db_));
  }

  // What the file holds, read before anything is written to it, in one read transaction: a
  // copy creating the file writes all of it in one transaction, so it is seen whole or empty.
  std::int64_t applicationId = 0, version = 0, tables = 0;
  rc = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = queryInteger(db_, "PRAGMA application_id", applicationId);
  if (rc == SQLITE_OK) rc = queryInteger(db_, "PRAGMA user_version", version);
  if (rc == SQLITE_OK) rc = queryInteger(db_, "SELECT count(*) FROM sqlite_schema", tables);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    const std::string reason = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return refuse(reason);
  }
  const bool empty = applicationId == 0 && version == 0 && tables == 0;
  if (!empty && applicationId != kApplicationId)
    return refuse("it is not a hand history of this game");
  if (version > kSchemaVersion) return refuse("it was written by a newer version of the game");
  if (reading) {
    if (empty) return openEmptyHistory();
    if (version < kOldestReadable) return refuse("it was written by an older version of the game");
    version_ = version;
    return true;
  }

  // Turning WAL on takes the file's exclusive lock, which SQLite does not wait for: another copy
  // opening the same new file at the same moment is waited for here.
  for (int waited = 0;; waited += kBusyRetryMs) {
    rc = sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr,
                      nullptr, nullptr);
    if ((rc & 0xFF) != SQLITE_BUSY || waited >= kBusyWaitMs) break;
    sqlite3_sleep(kBusyRetryMs);
  }
  if (rc != SQLITE_OK) return refuse(sqlite3_errmsg(db_));
  return true;
}

// An empty file (one that another copy is creating at this moment, or left empty) reads as a
// history without hands: the reader works on an empty history of its own in memory.
bool HistoryStore::openEmptyHistory() {
  sqlite3_close_v2(db_);
  db_ = nullptr;
  if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    return refuse(db_ ? sqlite3_errmsg(db_) : "out of memory");
  return setUpSchema();
}

bool HistoryStore::setUpSchema() {
  // Another copy may be taking the same file to the same version: the version is read again
  // inside the write transaction.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return refuse(sqlite3_errmsg(db_));
  std::int64_t version = 0;
  int rc = queryInteger(db_, "PRAGMA user_version", version);
  for (; rc == SQLITE_OK && version < kSchemaVersion; ++version) {
    // The first step also marks the file as this game's.
    const std::string mark =
        version == 0 ? "PRAGMA application_id = " + std::to_string(kApplicationId) + ";" : "";
    const std::string step = mark + std::string(kSchemaSteps[static_cast<std::size_t>(version)]) +
                             "PRAGMA user_version = " + std::to_string(version + 1) + ";";
    rc = sqlite3_exec(db_, step.c_str(), nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) version_ = kSchemaVersion;
  if (rc == SQLITE_OK) return true;
  const std::string reason = sqlite3_errmsg(db_);
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return refuse(reason);
}

bool HistoryStore::prepareStatements() {
  const std::string columns = handColumns(version_);
  const std::string selectHand = "SELECT " + columns + " FROM hands WHERE id = ?1";
  const std::string selectFinished =
      "SELECT " + columns + " FROM hands WHERE ending IN ('showdown', 'uncontested') ORDER BY id";
  const std::array<std::pair<const char*, sqlite3_stmt**>, 6> statements{{
      {"INSERT INTO matches(started, initial_cash, rules) VALUES(?1, ?2, ?3)", &insertMatch_},
      {kInsertHand, &insertHand_},
      {kFinishHand, &finishHand_},
      {"SELECT id, started, hole, board, board_shown, ending, user_net FROM hands"
       " WHERE id < ?1 AND ending <> 'playing' ORDER BY id DESC LIMIT ?2",
       &selectPage_},
      {selectHand.c_str(), &selectHand_},
      {selectFinished.c_str(), &selectFinished_},
  }};
  for (const auto& [sql, statement] : statements) {
    // A file of an older version, read as it stands, lacks the columns the hands are written to.
    const bool writesHands = statement == &insertHand_ || statement == &finishHand_;
    if (writesHands && version_ < kSchemaVersion) continue;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
        SQLITE_OK)
      return refuse(sqlite3_errmsg(db_));
  }
  // Every limit of a range is a bound parameter; one a range leaves open binds NULL.
  constexpr const char* kInRange =
      " FROM hands WHERE ending IN ('showdown', 'uncontested') AND id > ?1"
      " AND (?2 IS NULL OR match_id = ?2) AND (?3 IS NULL OR started >= ?3)"
      " AND (?4 IS NULL OR started < ?4) ORDER BY id";
  const std::string selectFinishedIn = "SELECT " + columns + kInRange;
  const std::string selectPlayIn =
      std::string("SELECT id, match_id, big_bet, sits_out, hole, actions, ending, ") +
      (version_ >= 3 ? "pots" : "''") + ", board" + kInRange;
  const std::array<std::pair<const char*, sqlite3_stmt**>, 2> ranged{
      {{selectFinishedIn.c_str(), &selectFinishedIn_}, {selectPlayIn.c_str(), &selectPlayIn_}}};
  for (const auto& [sql, statement] : ranged) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
        SQLITE_OK)
      return refuse(sqlite3_errmsg(db_));
  }
  return true;
}

// Hands left in play by copies that have ended (killed, or the machine stopped) are abandoned.
void HistoryStore::abandonHandsOfEndedCopies() {
  sqlite3_stmt* writers = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT DISTINCT writer FROM hands WHERE ending = 'playing'", -1,
                         &writers, nullptr) != SQLITE_OK)
    return;
  std::vector<std::int64_t> ended;
  while (sqlite3_step(writers) == SQLITE_ROW) {
    const std::int64_t pid = sqlite3_column_int64(writers, 0);
    if (processHasEnded(pid)) ended.push_back(pid);
  }
  sqlite3_finalize(writers);
  sqlite3_stmt* abandon = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "UPDATE hands SET ending = 'abandoned', end_cash = start_cash"
                         " WHERE ending = 'playing' AND writer = ?1",
                         -1, &abandon, nullptr) != SQLITE_OK)
    return;
  for (std::int64_t pid : ended) {
    sqlite3_bind_int64(abandon, 1, pid);
    if (runToEnd(abandon) != SQLITE_OK) writeFailed(sqlite3_errmsg(db_));
  }
  sqlite3_finalize(abandon);
}

void HistoryStore::writeFailed(const char* what) {
  if (writeFaultTold_) return;
  writeFaultTold_ = true;
  if (!report_) return;
  report_("Cannot write to the hand history " + path_ + ": " + what + "; play goes on");
}

// Runs body inside one write transaction; a failure rolls it back and is reported once.
void HistoryStore::inTransaction(const std::function<int()>& body) {
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = body();
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return;
  const std::string reason = faultOf(db_);
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  writeFailed(reason.c_str());
}

int HistoryStore::writeFinished() {
  if (!finished_) return SQLITE_OK;
  const HandRecord& hand = finished_->hand;
  int rc = SQLITE_OK;
  if (finished_->row) {
    bindEnd(finishHand_, hand);
    sqlite3_bind_int64(finishHand_, 11, *finished_->row);
    rc = runToEnd(finishHand_);
  } else {
    bindEnd(insertHand_, hand);
    bindDeal(insertHand_, hand, finished_->matchId);
    rc = runToEnd(insertHand_);
  }
  finished_.reset();
  return rc;
}

void HistoryStore::flush() {
  if (db_ && finished_) inTransaction([this] { return writeFinished(); });
}

void HistoryStore::matchStarted(const MatchStart& match) {
  if (!db_) return;
  matchId_.reset();
  inTransaction([&] {
    if (const int rc = writeFinished(); rc != SQLITE_OK) return rc;
    sqlite3_bind_int64(insertMatch_, 1, match.startTime);
    sqlite3_bind_int(insertMatch_, 2, match.initialCash);
    bindText(insertMatch_, 3, match.rules);
    const int rc = runToEnd(insertMatch_);
    if (rc == SQLITE_OK) matchId_ = sqlite3_last_insert_rowid(db_);
    return rc;
  });
}

// The hand's row is written at its deal, with the previous hand's end in the same transaction,
// so that a copy that is killed leaves it behind to be stored as abandoned.
void HistoryStore::handStarted(const HandRecord& hand) {
  playingRow_.reset();
  if (!db_) return;
  std::optional<std::int64_t> row;
  inTransaction([&] {
    if (const int rc = writeFinished(); rc != SQLITE_OK) return rc;
    bindEnd(insertHand_, hand);
    bindDeal(insertHand_, hand, matchId_);
    const int rc = runToEnd(insertHand_);
    if (rc == SQLITE_OK) row = sqlite3_last_insert_rowid(db_);
    return rc;
  });
  playingRow_ = row;
}

// The end is written with the next deal, the next match, or flush, whichever comes first.
void HistoryStore::handFinished(const HandRecord& hand) {
  if (!db_) return;
  flush();
  finished_ = Finished{hand, playingRow_, matchId_};
  playingRow_.reset();
}

// The row written at the deal goes with the hand.
void HistoryStore::handDropped() {
  const std::optional<std::int64_t> row = playingRow_;
  playingRow_.reset();
  if (!db_ || !row) return;
  inTransaction([&] {
    if (const int rc = writeFinished(); rc != SQLITE_OK) return rc;
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "DELETE FROM hands WHERE id = ?1", -1, &s, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_bind_int64(s, 1, *row);
      rc = runToEnd(s);
    }
    sqlite3_finalize(s);
    return rc;
  });
}

std::vector<HandSummary> HistoryStore::page(std::optional<std::int64_t> beforeId, int count) {
  std::vector<HandSummary> out;
  if (!db_) return out;
  flush();
  sqlite3_bind_int64(selectPage_, 1, beforeId.value_or(std::numeric_limits<std::int64_t>::max()));
  sqlite3_bind_int(selectPage_, 2, count);
  while (sqlite3_step(selectPage_) == SQLITE_ROW) {
    HandSummary row;
    row.id = sqlite3_column_int64(selectPage_, 0);
    row.startTime = sqlite3_column_int64(selectPage_, 1);
    if (const auto hole = holeCardsOfText(text(selectPage_, 2))) row.userHole = (*hole)[You];
    if (const auto board = boardOfText(text(selectPage_, 3))) row.board = *board;
    row.boardShown = sqlite3_column_int(selectPage_, 4);
    row.end = handEndOfName(text(selectPage_, 5)).value_or(HandEnd::Abandoned);
    row.userNet = sqlite3_column_int64(selectPage_, 6);
    out.push_back(row);
  }
  sqlite3_reset(selectPage_);
  sqlite3_clear_bindings(selectPage_);
  return out;
}

std::optional<HandRecord> HistoryStore::hand(std::int64_t id) {
  if (!db_) return std::nullopt;
  flush();
  sqlite3_bind_int64(selectHand_, 1, id);
  std::optional<HandRecord> out;
  if (sqlite3_step(selectHand_) == SQLITE_ROW) out = recordOfRow(selectHand_);
  sqlite3_reset(selectHand_);
  sqlite3_clear_bindings(selectHand_);
  return out;
}

bool HistoryStore::forEachFinishedHand(const std::function<void(const HandRecord&)>& visit) {
  if (!db_) return false;
  flush();
  int rc = SQLITE_ROW;
  bool whole = true;
  while ((rc = sqlite3_step(selectFinished_)) == SQLITE_ROW) {
    if (const auto h = recordOfRow(selectFinished_))
      visit(*h);
    else
      whole = false;
  }
  sqlite3_reset(selectFinished_);
  return whole && rc == SQLITE_DONE;
}

namespace {

void bindRange(sqlite3_stmt* s, const HandRange& range) {
  const auto bindOptional = [s](int index, const std::optional<std::int64_t>& value) {
    if (value)
      sqlite3_bind_int64(s, index, *value);
    else
      sqlite3_bind_null(s, index);
  };
  sqlite3_bind_int64(s, 1, range.afterId);
  bindOptional(2, range.matchId);
  bindOptional(3, range.startedFrom);
  bindOptional(4, range.startedBefore);
}

// A showdown where a seat went all in: its all-in adjusted figures need every seat's cards and
// the board.
bool needsEveryCard(const HandRecord& h) {
  return h.end == HandEnd::Showdown && std::any_of(h.actions.begin(), h.actions.end(),
                                                   [](const HandAction& a) { return a.allIn; });
}

// The row of the statistics' statement, into hand (its vectors reused from row to row). Only the
// user's hole cards are read, the hole column's first five characters ("Ah Kd"), unless the hand
// needs every card.
bool playOfRow(sqlite3_stmt* s, HandRecord& h) {
  h.id = sqlite3_column_int64(s, 0);
  h.matchId = sqlite3_column_int64(s, 1);
  const std::string_view hole = textView(s, 4);
  constexpr std::size_t kSecondCard = 3;
  const auto first = cardOfText(hole.substr(0, 2));
  const auto second = cardOfText(hole.substr(std::min(kSecondCard, hole.size()), 2));
  auto actions = actionsOfText(textView(s, 5));
  const auto end = handEndOfName(text(s, 6));
  const bool pots = potsOfText(textView(s, 7), h.pots);
  const auto bigBet = integerIn(s, 2, 0, kMostChips);
  const auto sitsOut = integerIn(s, 3, 0, kWholeSeatMask);
  if (!first || !second || !actions || !end || !pots || !bigBet || !sitsOut) return false;
  h.bigBet = *bigBet;
  h.sitsOut = seatsOfMask(*sitsOut);
  h.actions = std::move(*actions);
  h.end = *end;
  h.hole = {};
  h.board = {};
  if (needsEveryCard(h)) {
    const auto everyHole = holeCardsOfText(hole);
    const auto board = boardOfText(textView(s, 8));
    if (!everyHole || !board) return false;
    h.hole = *everyHole;
    h.board = *board;
  }
  h.hole[You] = {*first, *second};
  // An older row's wins are its pot shares.
  if (h.pots.empty()) h.pots.push_back(potOfWins(h));
  return true;
}

}  // namespace

bool HistoryStore::forEachFinishedHandIn(const HandRange& range,
                                         const std::function<void(const HandRecord&)>& visit) {
  if (!db_) return false;
  flush();
  sqlite3_stmt* s = selectFinishedIn_;
  bindRange(s, range);
  int rc = SQLITE_ROW;
  bool whole = true;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    if (const auto h = recordOfRow(s))
      visit(*h);
    else
      whole = false;
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return whole && rc == SQLITE_DONE;
}

bool HistoryStore::forEachFinishedPlayIn(const HandRange& range,
                                         const std::function<void(const HandRecord&)>& visit) {
  if (!db_) return false;
  flush();
  sqlite3_stmt* s = selectPlayIn_;
  bindRange(s, range);
  int rc = SQLITE_ROW;
  bool whole = true;
  HandRecord h;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    if (playOfRow(s, h))
      visit(h);
    else
      whole = false;
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return whole && rc == SQLITE_DONE;
}

std::string defaultHistoryPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (data && data[0] == '/') {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.local/share";
  }
  return base + "/holdem/history.sqlite3";
}

}  // namespace holdem::history
