#pragma once
// Reads an Open Hand History export back with the tests' own JSON reader: one {"ohh": ...}
// object per hand, the dealer seat, each player's starting stack, every action's amount (the chips
// that action added; "Added Chips" moves the stack by its amount) and all-in flag, the cards
// shown, and each pot with its wins. An action or a member
// of no known form is a fault of its hand.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/json_reader.h"
#include "tests/support/read_hand.h"

namespace holdem::testing {
namespace ohh_reader {

// The actions that pay into the pot, and those that move no chips.
constexpr std::string_view kPaying[] = {"Post SB", "Post BB", "Call", "Bet", "Raise"};
constexpr std::string_view kFree[] = {"Check", "Fold", "Dealt Cards", "Shows Cards"};

template <std::size_t N>
bool among(const std::string_view (&names)[N], std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

inline ReadHand readHand(const JsonValue& root) {
  ReadHand h;
  const JsonValue& ohh = root["ohh"];
  h.id = std::stoll(ohh["game_number"].text());
  h.button = static_cast<int>(ohh["dealer_seat"].number()) - 1;
  if (ohh["bet_limit"]["bet_type"].text() != "FL") h.faults.push_back("bet_type");
  // Player ids to seats: the seat numbers count from 1.
  std::vector<std::pair<std::int64_t, std::size_t>> seatOfId;
  for (const JsonValue& p : ohh["players"].array()) {
    const std::int64_t seat = p["seat"].number() - 1;
    if (seat < 0 || seat >= kReadSeats || seatOfName(p["name"].text()) != seat) {
      h.faults.push_back("player " + p["name"].text());
      continue;
    }
    const auto s = static_cast<std::size_t>(seat);
    seatOfId.emplace_back(p["id"].number(), s);
    h.startCash[s] = p["starting_stack"].number();
  }
  h.endCash = h.startCash;
  const auto seatOf = [&](const JsonValue& who) -> std::optional<std::size_t> {
    for (const auto& [id, seat] : seatOfId)
      if (id == who.number()) return seat;
    return std::nullopt;
  };

  for (const JsonValue& round : ohh["rounds"].array()) {
    if (round["street"].text() == "Showdown") h.showdown = true;
    for (const JsonValue& a : round["actions"].array()) {
      const std::string& what = a["action"].text();
      const auto seat = seatOf(a["player_id"]);
      if (!seat) {
        h.faults.push_back("action of no player: " + what);
      } else if (among(kPaying, what)) {
        h.paidIn[*seat] += a["amount"].number();
        h.endCash[*seat] -= a["amount"].number();
        const bool allIn = std::get<bool>(a["is_allin"].value);
        const std::string verb = what == "Post SB" || what == "Post BB" ? "post"
                                 : what == "Call"                       ? "call"
                                 : what == "Bet"                        ? "bet"
                                                                        : "raise";
        h.actions.push_back({static_cast<int>(*seat), verb, a["amount"].number(), allIn});
      } else if (what == "Check" || what == "Fold") {
        h.actions.push_back(
            {static_cast<int>(*seat), what == "Check" ? "check" : "fold", 0, false});
      } else if (what == "Shows Cards") {
        std::string cards;
        for (const JsonValue& c : a["cards"].array())
          cards += (cards.empty() ? "" : " ") + c.text();
        h.shown[*seat] = cards;
      } else if (what == "Added Chips") {
        h.endCash[*seat] += a["amount"].number();
        h.adjusted = true;
      } else if (!among(kFree, what)) {
        h.faults.push_back("action " + what);
      }
    }
  }

  for (const JsonValue& pot : ohh["pots"].array()) {
    h.pot += pot["amount"].number();
    ReadPot& read = h.pots.emplace_back();
    read.amount = pot["amount"].number();
    for (const JsonValue& win : pot["player_wins"].array()) {
      const auto seat = seatOf(win["player_id"]);
      if (!seat) {
        h.faults.push_back("a win of no player");
        continue;
      }
      h.paidOut[*seat] += win["win_amount"].number();
      h.endCash[*seat] += win["win_amount"].number();
      read.won[*seat] += win["win_amount"].number();
    }
  }
  return h;
}

}  // namespace ohh_reader

// Every hand of an Open Hand History export; a text the JSON reader cannot read, or an object
// without the members a hand has, is one hand holding the fault.
inline std::vector<ReadHand> readOpenHandHistoryHands(std::string_view text) {
  std::vector<ReadHand> hands;
  JsonReader reader(text);
  try {
    while (!reader.atEnd()) hands.push_back(ohh_reader::readHand(reader.next()));
  } catch (const std::exception& e) {
    hands.emplace_back().faults.push_back(e.what());
  }
  return hands;
}

}  // namespace holdem::testing
