// A window whose SQLite library cannot be loaded plays on without a history: the store says why
// once, stays closed, creates no file, and every call on it is harmless.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "history/history_store.h"

namespace holdem::testing {
namespace {

namespace fs = std::filesystem;
using history::HistoryStore;

TEST(HistoryWithoutSqlite, IsToldOnceAndLeavesNoFile) {
  const fs::path dir =
      fs::temp_directory_path() / ("holdem-no-sqlite-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  struct Case {
    const char* name;
    HistoryStore::Access access;
    bool fileExists;
  };
  for (const Case& c : {Case{"record", HistoryStore::Access::Record, false},
                        Case{"read", HistoryStore::Access::Read, true}}) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir / c.name).string() + ".sqlite3";
    if (c.fileExists) std::ofstream(path).put('\0');
    std::vector<std::string> told;
    {
      HistoryStore store(path, [&](const std::string& m) { told.push_back(m); });
      EXPECT_FALSE(store.isOpen());
      store.matchStarted({});
      store.handStarted({});
      store.handFinished({});
      store.flush();
      EXPECT_TRUE(store.page(std::nullopt, 10).empty());
      EXPECT_FALSE(store.hand(1));
      EXPECT_FALSE(store.forEachFinishedHand([](const history::HandRecord&) {}));
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Cannot open the hand history " + path + ": "), std::string::npos);
    EXPECT_NE(told[0].find("libholdem-missing-sqlite.so.0"), std::string::npos) << told[0];
    EXPECT_EQ(fs::exists(path), c.fileExists);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace holdem::testing
