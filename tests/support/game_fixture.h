#pragma once
// A started game on a recording Desktop and settings in memory, with a way to count the
// generator's draws.
#include <gtest/gtest.h>

#include <optional>

#include "classic/deal.h"
#include "classic/match.h"
#include "present/table_texts.h"
#include "tests/support/classic_desk.h"
#include "tests/support/random_probe.h"
#include "tests/support/recording_settings.h"
#include "tests/support/stacked_deck.h"
#include "tests/support/table_setup.h"

namespace holdem::testing {

class GameTest : public ::testing::Test {
protected:
  void SetUp() override {
    ts = TableState{};
    desk = ClassicDesk{};
    settings = RecordingSettings{};
    desk.clock = 1;
    startUp(ts, desk, settings);
    desk.clearLog();
    settings.writes.clear();
  }

  // How many draws took the generator from `from` to its current state.
  int drawsSince(const Random& from) const { return drawsBetween(from, ts.random); }

  std::int64_t moneyOnTable() const {
    std::int64_t sum = ts.pot;
    for (auto c : ts.cash) sum += c;
    return sum;
  }

  // The Deal button, with the level list at the item given (Amateur, its first, unless told).
  void deal(std::optional<AiLevel> level = AiLevel::Amateur) {
    dealNextHand(ts, desk, settings, level);
  }

  // What the window shows of the state as it stands.
  TableTexts texts() const { return tableTexts(ts); }

  TableState ts;
  ClassicDesk desk;
  RecordingSettings settings;
};

constexpr int kShuffleDraws = 40002;  // two draws for each of the 20,001 swaps

}  // namespace holdem::testing
