#pragma once
// The hand history file: SQLite through its C API, prepared statements with bound parameters,
// a schema with a version and steps from each version to the next, WAL, one transaction per
// finished hand. A file it cannot use is reported once and left exactly as it is; a failed write
// is reported once and play goes on.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/hand_record.h"
#include "history/recorder.h"

struct sqlite3;
struct sqlite3_stmt;

namespace holdem::history {

// One line of the History window's list.
struct HandSummary {
  std::int64_t id = 0;
  std::int64_t startTime = 0;
  HoleCards userHole{};
  Board board{};
  int boardShown = 0;  // board cards the hand reached: 0, 3, 4 or 5
  HandEnd end = HandEnd::Playing;
  std::int64_t userNet = 0;  // what the user was paid minus what the user paid
};

constexpr int kSchemaVersion = 3;

// Which finished hands a query visits: all of them, or those of one match, those started in a
// span of time, those stored after a given row, or any of these together.
struct HandRange {
  std::optional<std::int64_t> matchId;
  std::optional<std::int64_t> startedFrom, startedBefore;  // seconds since 1970-01-01 UTC
  std::int64_t afterId = 0;
};

class HistoryStore : public HandSink {
public:
  using Report = std::function<void(const std::string& message)>;
  // Record: opens the file for recording, creating it when missing, and brings an older one to
  // the current version. Read: opens an existing file of this version or an older one that
  // knows the rule sets (an empty one reads as a history without hands), never writes to it and
  // leaves no file beside it. A path is always a file's name, never an SQLite URI. A problem is
  // told to report once, and the store then stays closed.
  enum class Access { Record, Read };
  HistoryStore(std::string path, Report report, Access access = Access::Record);
  ~HistoryStore() override;
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  bool isOpen() const { return db_ != nullptr; }
  // A write has failed since the file was opened (it has been reported once).
  bool hasWriteFault() const { return writeFaultTold_; }
  const std::string& path() const { return path_; }

  void matchStarted(const MatchStart& match) override;
  void handStarted(const HandRecord& hand) override;
  void handFinished(const HandRecord& hand) override;
  void handDropped() override;
  // Writes a finished hand still held: the end of a hand waits for the next deal so that both
  // go in one transaction. The window flushes after every command.
  void flush();

  // Up to count hands that have ended (abandoned ones too), newest first, below id beforeId
  // (none: from the newest).
  std::vector<HandSummary> page(std::optional<std::int64_t> beforeId, int count);
  std::optional<HandRecord> hand(std::int64_t id);
  // Every hand that ended at a showdown or uncontested, oldest first; false on a read fault.
  bool forEachFinishedHand(const std::function<void(const HandRecord&)>& visit);
  // The same for the finished hands in range.
  bool forEachFinishedHandIn(const HandRange& range,
                             const std::function<void(const HandRecord&)>& visit);
  // The same, quicker, with only the fields the statistics read: id, matchId, bigBet, sitsOut,
  // the user's hole cards, actions, end and pots, and for a showdown with an all-in every seat's
  // cards and the board. The other fields keep their defaults.
  bool forEachFinishedPlayIn(const HandRange& range,
                             const std::function<void(const HandRecord&)>& visit);
  // The match this copy is recording into, none before its first or when reading.
  std::optional<std::int64_t> recordingMatch() const { return matchId_; }

private:
  bool openFile();
  bool openEmptyHistory();
  bool refuse(const std::string& reason);
  bool setUpSchema();
  void abandonHandsOfEndedCopies();
  bool prepareStatements();
  void writeFailed(const char* what);
  void inTransaction(const std::function<int()>& body);
  int writeFinished();
  void close();

  std::string path_;
  Report report_;
  Access access_;
  sqlite3* db_ = nullptr;
  std::int64_t version_ = kSchemaVersion;  // the file's, once open
  std::string copyFolder_;  // a reader's private copy of the file and its log, removed at close
  bool writeFaultTold_ = false;
  std::optional<std::int64_t> matchId_;
  std::optional<std::int64_t> playingRow_;  // the row of the hand this copy is dealing
  struct Finished {
    HandRecord hand;
    std::optional<std::int64_t> row, matchId;
  };
  std::optional<Finished> finished_;  // ended, not yet written
  sqlite3_stmt* insertMatch_ = nullptr;
  sqlite3_stmt* insertHand_ = nullptr;
  sqlite3_stmt* finishHand_ = nullptr;
  sqlite3_stmt* selectPage_ = nullptr;
  sqlite3_stmt* selectHand_ = nullptr;
  sqlite3_stmt* selectFinished_ = nullptr;
  sqlite3_stmt* selectFinishedIn_ = nullptr;
  sqlite3_stmt* selectPlayIn_ = nullptr;
};

// The window's file: $XDG_DATA_HOME/holdem/history.sqlite3 (an absolute XDG_DATA_HOME only),
// else ~/.local/share/holdem/history.sqlite3.
std::string defaultHistoryPath();

}  // namespace holdem::history
