#pragma once
// One exported hand as read back from its text by the tests' own readers: the chips each seat
// put in and took out, the pot, and the cash at both ends worked out line by line.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holdem::testing {

constexpr int kReadSeats = 8;
// The seats by their names in the exports, in seat order.
constexpr std::array<std::string_view, kReadSeats> kExportedSeatNames{
    "You", "Freak", "Geek", "Master", "Champ", "Pinhead", "Expert", "Robot"};

inline std::optional<int> seatOfName(std::string_view name) {
  for (int seat = 0; seat < kReadSeats; ++seat)
    if (kExportedSeatNames[static_cast<std::size_t>(seat)] == name) return seat;
  return std::nullopt;
}

// One action as the export tells it: who, the verb in a word of its own ("post", "call",
// "bet", "raise", "check", "fold"), the chips it added and whether it put the seat all-in.
struct ReadAction {
  int seat = 0;
  std::string verb;
  std::int64_t chips = 0;
  bool allIn = false;
  friend bool operator==(const ReadAction&, const ReadAction&) = default;
};

// One pot: its amount (where the export states it) and each seat's share.
struct ReadPot {
  std::int64_t amount = 0;
  std::array<std::int64_t, kReadSeats> won{};
  friend bool operator==(const ReadPot&, const ReadPot&) = default;
};

struct ReadHand {
  std::int64_t id = 0;
  int button = -1;  // the seat index of the button, -1 when none is named
  std::vector<ReadAction> actions;
  std::vector<ReadPot> pots;                        // the main pot first
  std::array<std::int64_t, kReadSeats> returned{};  // uncalled bets handed back
  std::array<std::string, kReadSeats> shown{};      // the cards shown at the showdown ("Ah Kd")
  bool showdown = false;                            // the hand has a showdown section
  std::array<std::int64_t, kReadSeats> startCash{};
  std::array<std::int64_t, kReadSeats> paidIn{};      // blinds, calls, bets and raises
  std::array<std::int64_t, kReadSeats> paidOut{};     // what the pots paid the seat
  std::array<std::int64_t, kReadSeats> summaryWon{};  // the same as the summary's seat lines say
  // The start cash, less what was paid in, plus what was paid out and handed back; a cash set by
  // the options during the hand replaces it.
  std::array<std::int64_t, kReadSeats> endCash{};
  std::int64_t pot = 0;
  std::int64_t created = 0;         // chips the rules put into the pot, as the text states them
  std::int64_t kept = 0;            // chips of the pot the rules pay to nobody, as stated
  bool adjusted = false;            // the options set a cash during the hand
  std::vector<std::string> faults;  // what the reader could not make sense of

  std::int64_t totalIn() const {
    std::int64_t sum = 0;
    for (auto v : paidIn) sum += v;
    return sum;
  }
  std::int64_t totalOut() const {
    std::int64_t sum = 0;
    for (auto v : paidOut) sum += v;
    return sum;
  }
};

}  // namespace holdem::testing
