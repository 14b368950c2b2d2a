#pragma once
// A standard table set up by hand: chosen cash, a chosen button, a stacked deck and the
// opponents' choices scripted in order, so that a scenario plays out exactly.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "settings/memory_settings.h"
#include "standard/standard_game.h"
#include "table/deck.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/stacked_deck.h"

namespace holdem::testing {

// The scripted opponents: each decision takes the next choice; Check/Call when none is left.
struct ScriptedChoices {
  static inline std::deque<standard::Choice> next;
  static inline std::vector<int> asked;  // the seats, in the order they were asked
  static standard::Choice decide(standard::StandardTable&, int seat) {
    asked.push_back(seat);
    if (next.empty()) return standard::Choice::CheckOrCall;
    const standard::Choice c = next.front();
    next.pop_front();
    return c;
  }
};

class StandardFixture : public ::testing::Test {
protected:
  StandardFixture() {
    TableState& ts = st.table;
    ts.smallBet = 2;
    ts.bigBet = 4;
    ts.initialCash = 1000;
    ts.untilMargin = 1000;
    ts.levelThreshold = 100;
    ts.looseBettor = 1;
    ts.random.seed(1);
    ts.deck = orderedDeck();
    st.decide = &ScriptedChoices::decide;
    ScriptedChoices::next.clear();
    ScriptedChoices::asked.clear();
  }

  // The seats' cash (0: out of the match); the button goes to the first seat with chips after
  // buttonBefore.
  void seat(const std::array<std::int32_t, kSeatCount>& cash, int buttonBefore) {
    st.table.cash = cash;
    st.button = buttonBefore;
  }

  void deal(const ChosenDeal& cards, std::vector<standard::Choice> choices) {
    ScriptedChoices::next.assign(choices.begin(), choices.end());
    stackDeck(st.table, cards);
    standard::dealHand(st, desktop);
  }
  void script(std::vector<standard::Choice> choices) {
    ScriptedChoices::next.assign(choices.begin(), choices.end());
    ScriptedChoices::asked.clear();
  }

  std::vector<EventKind> eventKinds() const {
    std::vector<EventKind> kinds;
    for (const GameEvent& e : desktop.events) kinds.push_back(e.kind);
    return kinds;
  }

  standard::StandardTable st;
  FakeDesktop desktop;
  MemorySettings settings;
};

}  // namespace holdem::testing
