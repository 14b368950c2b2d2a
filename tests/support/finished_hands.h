#pragma once
// Every finished hand of a history file as the store gives it back, and exported in both
// formats: what the history tests read back after recording matches into the file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "history/history_export.h"
#include "history/history_store.h"

namespace holdem::testing {

struct FinishedHands {
  std::vector<history::HandRecord> records;
  std::string pokerStars, openHandHistory;
};

inline FinishedHands exportFinishedHands(history::HistoryStore& store) {
  FinishedHands out;
  std::ostringstream text, json;
  history::HandExporter toText(text, history::ExportFormat::PokerStars);
  history::HandExporter toJson(json, history::ExportFormat::OpenHandHistory);
  EXPECT_TRUE(store.forEachFinishedHand([&](const history::HandRecord& h) {
    out.records.push_back(h);
    toText.add(h);
    toJson.add(h);
  })) << "every finished hand reads back";
  EXPECT_TRUE(toText.finish());
  EXPECT_TRUE(toJson.finish());
  out.pokerStars = text.str();
  out.openHandHistory = json.str();
  return out;
}

}  // namespace holdem::testing
