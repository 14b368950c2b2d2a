#include "history/open_hand_history.h"

#include <ctime>

#include "history/card_text.h"
#include "history/hand_street.h"

namespace holdem::history {
namespace {

constexpr std::string_view kSiteName = "holdem";
constexpr std::string_view kTableName = "holdem";

// The player id of a seat: its seat number, 1 to 8.
int playerId(int seat) { return seat + 1; }

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

template <typename Cards>
std::string cardList(const Cards& cards, std::size_t from, std::size_t to) {
  std::string out = "[";
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) out += ',';
    out += quoted(cardText(cards[i]));
  }
  return out + "]";
}

std::string isoUtc(std::int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

std::string openHandHistoryJson(const HandRecord& h) {
  std::string players;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::string name = quoted(kSeatNames[static_cast<std::size_t>(seat)]);
    players +=
        (seat ? "," : "") + std::string("{\"id\":") + std::to_string(playerId(seat)) +
        ",\"seat\":" + std::to_string(seat + 1) + ",\"name\":" + name + ",\"display\":" + name +
        ",\"starting_stack\":" + std::to_string(h.startCash[static_cast<std::size_t>(seat)]) + "}";
  }

  std::string rounds;
  int roundId = 0, actionNumber = 0;
  std::string current;
  bool firstAction = true;
  const auto closeRound = [&] {
    if (current.empty()) return;
    rounds += (rounds.empty() ? "" : ",") + current + "]}";
    current.clear();
  };
  const auto openRound = [&](Stage street, const std::string& cards) {
    closeRound();
    current = "{\"id\":" + std::to_string(roundId++) + ",\"street\":" + quoted(streetName(street)) +
              ",\"cards\":" + cards + ",\"actions\":[";
    firstAction = true;
  };
  const auto action = [&](int seat, std::string_view what, const std::string& extra) {
    current += (firstAction ? "" : ",");
    firstAction = false;
    current += "{\"action_number\":" + std::to_string(++actionNumber) +
               ",\"player_id\":" + std::to_string(playerId(seat)) + ",\"action\":" + quoted(what) +
               extra + "}";
  };
  const auto paid = [&](int seat, std::string_view what, std::int64_t amount) {
    action(seat, what, ",\"amount\":" + std::to_string(amount) + ",\"is_allin\":false");
  };

  openRound(Stage::PreFlop, "[]");
  StreetLedger ledger(h);
  bool dealt = false;
  const auto dealCards = [&] {
    if (dealt) return;
    dealt = true;
    action(You, "Dealt Cards", ",\"cards\":" + cardList(h.hole[You], 0, kHoleCardCount));
  };
  std::array<std::int32_t, kSeatCount> cash = h.startCash;
  for (const HandAction& a : h.actions) {
    const StreetLedger::Step step = ledger.take(a);
    const auto s = static_cast<std::size_t>(a.seat);
    switch (a.kind) {
      case EventKind::PostSmallBlind:
        paid(a.seat, "Post SB", a.amount);
        cash[s] -= a.amount;
        break;
      case EventKind::PostBigBlind:
        paid(a.seat, "Post BB", a.amount);
        cash[s] -= a.amount;
        break;
      case EventKind::Call:
        dealCards();
        paid(a.seat, "Call", a.amount);
        cash[s] -= a.amount;
        break;
      case EventKind::Raise:
        dealCards();
        paid(a.seat, step.isBet ? "Bet" : "Raise", a.amount);
        cash[s] -= a.amount;
        break;
      case EventKind::Check:
        dealCards();
        action(a.seat, "Check", "");
        break;
      case EventKind::Fold:
        dealCards();
        action(a.seat, "Fold", "");
        break;
      case EventKind::Flop:
        dealCards();
        openRound(Stage::Flop, cardList(h.board, 0, 3));
        break;
      case EventKind::Turn:
        openRound(Stage::Turn, cardList(h.board, 3, 4));
        break;
      case EventKind::River:
        openRound(Stage::River, cardList(h.board, 4, 5));
        break;
      case EventKind::Adjust:
        dealCards();
        paid(a.seat, "Added Chips", std::int64_t{a.amount} - cash[s]);
        cash[s] = a.amount;
        break;
      default:
        break;
    }
  }
  dealCards();
  if (h.end == HandEnd::Showdown) {
    // The board is dealt out to the river: the game scores the hands on all five cards.
    if (!reached(h, Stage::Flop)) openRound(Stage::Flop, cardList(h.board, 0, 3));
    if (!reached(h, Stage::Turn)) openRound(Stage::Turn, cardList(h.board, 3, 4));
    if (!reached(h, Stage::River)) openRound(Stage::River, cardList(h.board, 4, 5));
    openRound(Stage::Showdown, "[]");
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (h.shown[static_cast<std::size_t>(seat)])
        action(seat, "Shows Cards",
               ",\"cards\":" + cardList(h.hole[static_cast<std::size_t>(seat)], 0, kHoleCardCount));
  }
  closeRound();

  std::string wins;
  for (const HandAction& a : h.actions)
    if (a.kind == EventKind::Win)
      wins += (wins.empty() ? "" : ",") + std::string("{\"player_id\":") +
              std::to_string(playerId(a.seat)) + ",\"win_amount\":" + std::to_string(a.amount) +
              ",\"contributed_rake\":0}";

  std::string out = "{\"ohh\":{";
  out += "\"spec_version\":" + quoted(kOpenHandHistoryVersion);
  out += ",\"site_name\":" + quoted(kSiteName) + ",\"network_name\":" + quoted(kSiteName);
  out += ",\"internal_version\":\"1\",\"tournament\":false";
  out += ",\"game_number\":" + quoted(std::to_string(h.id));
  out += ",\"start_date_utc\":" + quoted(isoUtc(h.startTime));
  out += ",\"table_name\":" + quoted(kTableName);
  out += ",\"game_type\":\"Holdem\",\"bet_limit\":{\"bet_type\":\"FL\"}";
  out += ",\"table_size\":8,\"currency\":\"USD\"";
  out += ",\"dealer_seat\":" + std::to_string(buttonSeat(h) + 1);
  out += ",\"small_blind_amount\":" + std::to_string(h.smallBlind);
  out += ",\"big_blind_amount\":" + std::to_string(h.bigBlind);
  out += ",\"ante_amount\":0,\"hero_player_id\":" + std::to_string(playerId(You));
  out += ",\"flags\":[],\"players\":[" + players + "]";
  out += ",\"rounds\":[" + rounds + "]";
  out += ",\"pots\":[{\"number\":0,\"amount\":" + std::to_string(potOf(h)) +
         ",\"rake\":0,\"jackpot\":0,\"player_wins\":[" + wins + "]}]";
  out += "}}";
  return out;
}

}  // namespace holdem::history
