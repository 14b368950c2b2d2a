#pragma once
// What the exports read from a record: the streets reached and, action by action, what each
// seat has put in on the street.
#include <array>
#include <optional>
#include <string_view>

#include "history/hand_record.h"

namespace holdem::history {

std::string_view streetName(Stage street);      // "Preflop", "Flop", "Turn", "River"
int boardCardsReached(const HandRecord& hand);  // 0, 3, 4 or 5, by the stage events

// Follows the chips each seat has put in on the current street.
class StreetLedger {
public:
  explicit StreetLedger(const HandRecord& hand);

  struct Step {
    bool isBet = false;            // a raise that opens the betting of a street after the flop
    std::int64_t raisedBy = 0;     // how far it lifts the street's highest total (else its chips)
    std::int64_t streetTotal = 0;  // the seat's chips on this street after the action
  };
  // Takes the next action of the hand, in order.
  Step take(const HandAction& action);

  // The street each seat folded on, none for a seat that did not fold.
  std::array<std::optional<Stage>, kSeatCount> foldStreet{};

private:
  std::array<std::int64_t, kSeatCount> total_{};
  std::int64_t highest_ = 0;
};

}  // namespace holdem::history
