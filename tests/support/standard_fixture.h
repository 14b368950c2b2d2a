#pragma once
// A standard table set up by hand: chosen cash, a chosen button, a stacked deck and the
// opponents' choices scripted in order, so that a scenario plays out exactly.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <variant>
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
    events.add(desktop);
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
    standard::dealHand(st, out);
  }
  void script(std::vector<standard::Choice> choices) {
    ScriptedChoices::next.assign(choices.begin(), choices.end());
    ScriptedChoices::asked.clear();
  }

  // The match events reported since the log was cleared, in words: "Raise 0 4" (the action,
  // the seat, the chips), "Flop", "Started", "Ended".
  std::vector<std::string> eventTexts() const {
    std::vector<std::string> texts;
    for (const MatchEvent& event : desktop.matchEvents) texts.push_back(eventText(event));
    return texts;
  }
  static std::string eventText(const MatchEvent& event) {
    static constexpr const char* kActions[] = {"Check", "Call", "Raise", "Fold"};
    static constexpr const char* kStreets[] = {"",     "PreFlop", "Flop",
                                               "Turn", "River",   "Showdown"};  // by stageNumber
    if (const auto* a = std::get_if<ActionEvent>(&event))
      return std::string(kActions[static_cast<int>(a->kind)]) + " " + std::to_string(a->seat) +
             " " + std::to_string(a->amount);
    if (const auto* street = std::get_if<StreetEvent>(&event))
      return kStreets[stageNumber(street->stage)];
    if (std::holds_alternative<HandStartedEvent>(event)) return "Started";
    if (std::holds_alternative<HandEndedEvent>(event)) return "Ended";
    return "Other";
  }

  standard::StandardTable st;
  FakeDesktop desktop;
  EventHub events;
  standard::ShownPicture picture;  // not shown: the handlers draw only what they draw themselves
  standard::StandardOutputs out{desktop, events, picture};
  MemorySettings settings;
};

}  // namespace holdem::testing
