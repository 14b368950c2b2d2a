// Driver sessions of both rule sets recorded into a history file, from every kind of cash the
// settings file can give: all 0, negative, only the user with chips, only one opponent with
// chips, and the usual. Whatever the cash, every hand stored reads back with its seats on the
// table (a broke seat never the button), both exports and the statistics read the whole file,
// and a hand left unfinished at the end of the script is stored abandoned with the cards played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/session.h"
#include "history/history_store.h"
#include "history/recorder.h"
#include "stats/history_statistics.h"
#include "tests/support/finished_hands.h"
#include "tests/support/ohh_reader.h"
#include "tests/support/pokerstars_reader.h"
#include "tests/support/recording_settings.h"

namespace holdem::testing {
namespace {

namespace fs = std::filesystem;

struct CashSet {
  const char* name;
  std::array<std::int32_t, kSeatCount> cash;
  bool leftInPlay;  // the match lasts to the end of the script, its last hand unfinished
};
constexpr CashSet kCashSets[] = {
    {"all 0", {0, 0, 0, 0, 0, 0, 0, 0}, false},
    {"negative", {-5, -1, -20, -5, -5, -5, -5, -2147483647}, false},
    {"only the user with chips", {30, 0, 0, 0, 0, 0, 0, 0}, false},
    {"only one opponent with chips", {0, 0, 30, 0, 0, 0, 0, 0}, false},
    {"the user and one opponent", {9, 0, 0, 0, 0, 5, 0, 0}, false},
    {"small stacks", {3, 7, 0, 12, 1, 30, 2, 6}, false},
    {"the usual", {1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200}, true},
};

// The user plays on to the end of the script, which leaves the last hand in play.
const std::vector<std::string> kScript{"check", "raise", "check", "fold",  "deal",  "raise",
                                       "check", "check", "deal",  "check", "check", "deal",
                                       "raise", "raise", "check", "deal",  "check", "deal"};

struct Case {
  RuleSet rules;
  CashSet cash;
};

std::vector<Case> allCases() {
  std::vector<Case> out;
  for (RuleSet rules : {RuleSet::Classic, RuleSet::Standard})
    for (const CashSet& c : kCashSets) out.push_back({rules, c});
  return out;
}

void PrintTo(const Case& c, std::ostream* out) {
  *out << (c.rules == RuleSet::Standard ? "standard, " : "classic, ") << c.cash.name;
}

class RecordedSessions : public ::testing::TestWithParam<Case> {
protected:
  void SetUp() override {
    file = fs::temp_directory_path() /
           ("holdem-sessions-" + std::to_string(::getpid()) + "-" +
            std::to_string(std::hash<std::string>{}(
                ::testing::UnitTest::GetInstance()->current_test_info()->name())));
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(file.string() + end);
  }
  void TearDown() override {
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(file.string() + end);
  }
  fs::path file;
};

TEST_P(RecordedSessions, EveryHandReadsBackWhateverTheCash) {
  const Case& c = GetParam();
  std::vector<std::string> told;
  const auto tell = [&told](const std::string& m) { told.push_back(m); };
  std::optional<std::array<HoleCards, kSeatCount>> leftInPlay;
  {
    RecordingSettings settings;
    for (int seat = 0; seat < kSeatCount; ++seat)
      settings.values[kCashKeys[seat]] = c.cash.cash[seat];
    cli::Session session(settings, 20261225, c.rules);
    history::HistoryStore store(file.string(), tell);
    history::HandRecorder recorder(store);
    session.events.add(recorder);
    cli::startSession(session);
    for (const std::string& line : kScript) cli::runLine(session, line);
    if (session.ts().actions.checkOrCall) leftInPlay = session.ts().hole;
    recorder.finish();
  }

  history::HistoryStore store(file.string(), tell, history::HistoryStore::Access::Read);
  ASSERT_TRUE(store.isOpen());
  const FinishedHands exported = exportFinishedHands(store);
  const std::vector<history::HandRecord>& finished = exported.records;
  for (const ReadHand& h : readPokerStarsHands(exported.pokerStars))
    EXPECT_EQ(h.faults, std::vector<std::string>{}) << exported.pokerStars;
  for (const ReadHand& h : readOpenHandHistoryHands(exported.openHandHistory))
    EXPECT_EQ(h.faults, std::vector<std::string>{});
  stats::Statistics figures;
  EXPECT_TRUE(stats::addHistory(figures, store));
  EXPECT_EQ(figures.hands, static_cast<std::int64_t>(finished.size()));

  for (const history::HandRecord& h : finished) {
    SCOPED_TRACE("hand #" + std::to_string(h.id));
    for (int seat : {h.button, h.smallBlindSeat, h.bigBlindSeat}) {
      EXPECT_GE(seat, 0);
      EXPECT_LT(seat, kSeatCount);
    }
    if (c.rules == RuleSet::Standard) {
      EXPECT_GT(h.startCash[h.button], 0) << "a broke seat is never the button";
      EXPECT_FALSE(h.sitsOut[h.bigBlindSeat]);
    }
  }

  if (c.cash.leftInPlay) {
    EXPECT_TRUE(leftInPlay);
    EXPECT_GT(finished.size(), 1u);
  }
  const auto pages = store.page(std::nullopt, 1);
  if (leftInPlay) {
    ASSERT_EQ(pages.size(), 1u);
    const auto last = store.hand(pages[0].id);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->end, history::HandEnd::Abandoned);
    EXPECT_EQ(last->hole, *leftInPlay) << "the cards played, not a placeholder";
  }
  EXPECT_EQ(told, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothRules, RecordedSessions, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace holdem::testing
