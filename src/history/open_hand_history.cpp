#include "history/open_hand_history.h"

#include <ctime>

#include "history/card_text.h"
#include "history/hand_street.h"
#include "json/json_writer.h"

namespace holdem::history {
namespace {

constexpr std::string_view kSiteName = "holdem";
constexpr std::string_view kTableName = "holdem";

// The player id of a seat: its seat number, 1 to 8.
int playerId(int seat) { return seat + 1; }

template <typename Cards>
void writeCards(json::Writer& out, const Cards& cards, std::size_t from, std::size_t to) {
  out.beginArray();
  for (std::size_t i = from; i < to; ++i) out.value(cardText(cards[i]));
  out.endArray();
}

std::string isoUtc(std::int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

void writePlayers(json::Writer& out, const HandRecord& h) {
  out.key("players").beginArray();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::string_view name = kSeatNames[static_cast<std::size_t>(seat)];
    out.beginObject()
        .key("id")
        .value(playerId(seat))
        .key("seat")
        .value(seat + 1)
        .key("name")
        .value(name)
        .key("display")
        .value(name)
        .key("starting_stack")
        .value(h.startCash[static_cast<std::size_t>(seat)])
        .endObject();
  }
  out.endArray();
}

// The rounds street by street, each with its actions numbered through the hand.
class RoundsWriter {
public:
  RoundsWriter(json::Writer& out, const HandRecord& h) : out_(out), h_(h), cash_() {
    for (int seat = 0; seat < kSeatCount; ++seat) cash_[seat] = h.startCash[seat];
  }

  void write() {
    out_.key("rounds").beginArray();
    open(Stage::PreFlop, 0, 0);
    StreetLedger ledger(h_);
    for (const HandAction& a : h_.actions) take(a, ledger.take(a));
    dealCards();
    if (h_.end == HandEnd::Showdown) showdown();
    close();
    out_.endArray();
  }

private:
  void take(const HandAction& a, const StreetLedger::Step& step) {
    const auto s = static_cast<std::size_t>(a.seat);
    switch (a.kind) {
      case HandActionKind::PostSmallBlind:
        return paid(a, "Post SB", a.amount);
      case HandActionKind::PostBigBlind:
        return paid(a, "Post BB", a.amount);
      case HandActionKind::Call:
        dealCards();
        return paid(a, "Call", a.amount);
      case HandActionKind::Raise:
        dealCards();
        return paid(a, step.isBet ? "Bet" : "Raise", a.amount);
      case HandActionKind::Check:
        dealCards();
        action(a.seat, "Check").endObject();
        return;
      case HandActionKind::Fold:
        dealCards();
        action(a.seat, "Fold").endObject();
        return;
      case HandActionKind::Flop:
        dealCards();
        return open(Stage::Flop, 0, 3);
      case HandActionKind::Turn:
        return open(Stage::Turn, 3, 4);
      case HandActionKind::River:
        return open(Stage::River, 4, 5);
      case HandActionKind::Adjust: {
        dealCards();
        const std::int64_t added = std::int64_t{a.amount} - cash_[s];
        action(a.seat, "Added Chips").key("amount").value(added).key("is_allin").value(false);
        out_.endObject();
        cash_[s] = a.amount;
        return;
      }
      case HandActionKind::Win:
        return;
    }
  }

  // The board is dealt out to the river: the hands are scored on all five cards.
  void showdown() {
    if (!reached(h_, Stage::Flop)) open(Stage::Flop, 0, 3);
    if (!reached(h_, Stage::Turn)) open(Stage::Turn, 3, 4);
    if (!reached(h_, Stage::River)) open(Stage::River, 4, 5);
    open(Stage::Showdown, 0, 0);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (!h_.shown[static_cast<std::size_t>(seat)]) continue;
      action(seat, "Shows Cards").key("cards");
      writeCards(out_, h_.hole[static_cast<std::size_t>(seat)], 0, kHoleCardCount);
      out_.endObject();
    }
  }

  void open(Stage street, std::size_t fromCard, std::size_t toCard) {
    close();
    out_.beginObject().key("id").value(roundId_++).key("street").value(streetName(street));
    out_.key("cards");
    writeCards(out_, h_.board, fromCard, toCard);
    out_.key("actions").beginArray();
    inRound_ = true;
  }
  void close() {
    if (inRound_) out_.endArray().endObject();
    inRound_ = false;
  }

  // Opens an action's object; the caller adds its fields and closes it.
  json::Writer& action(int seat, std::string_view what) {
    return out_.beginObject()
        .key("action_number")
        .value(++actionNumber_)
        .key("player_id")
        .value(playerId(seat))
        .key("action")
        .value(what);
  }
  void paid(const HandAction& a, std::string_view what, std::int64_t amount) {
    action(a.seat, what).key("amount").value(amount).key("is_allin").value(a.allIn).endObject();
    cash_[static_cast<std::size_t>(a.seat)] -= amount;
  }
  // The user's cards, before the user's first action or the flop.
  void dealCards() {
    if (dealt_) return;
    dealt_ = true;
    action(You, "Dealt Cards").key("cards");
    writeCards(out_, h_.hole[You], 0, kHoleCardCount);
    out_.endObject();
  }

  json::Writer& out_;
  const HandRecord& h_;
  std::array<std::int64_t, kSeatCount> cash_;  // wide: a file's figures may be anything
  int roundId_ = 0, actionNumber_ = 0;
  bool inRound_ = false, dealt_ = false;
};

// One entry per pot, the main pot first, each with its winners' shares.
void writePots(json::Writer& out, const HandRecord& h) {
  out.key("pots").beginArray();
  for (std::size_t number = 0; number < h.pots.size(); ++number) {
    const PotResult& pot = h.pots[number];
    out.beginObject()
        .key("number")
        .value(static_cast<std::int64_t>(number))
        .key("amount")
        .value(pot.amount)
        .key("rake")
        .value(0)
        .key("jackpot")
        .value(0)
        .key("player_wins")
        .beginArray();
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const std::int32_t won = pot.won[static_cast<std::size_t>(seat)];
      if (won <= 0) continue;
      out.beginObject()
          .key("player_id")
          .value(playerId(seat))
          .key("win_amount")
          .value(won)
          .key("contributed_rake")
          .value(0)
          .endObject();
    }
    out.endArray().endObject();
  }
  out.endArray();
}

}  // namespace

std::string openHandHistoryJson(const HandRecord& h) {
  json::Writer out;
  out.beginObject().key("ohh").beginObject();
  out.key("spec_version").value(kOpenHandHistoryVersion);
  out.key("site_name").value(kSiteName).key("network_name").value(kSiteName);
  out.key("internal_version").value("1").key("tournament").value(false);
  out.key("game_number").value(std::to_string(h.id));
  out.key("start_date_utc").value(isoUtc(h.startTime));
  out.key("table_name").value(kTableName);
  out.key("game_type").value("Holdem");
  out.key("bet_limit").beginObject().key("bet_type").value("FL").endObject();
  out.key("table_size").value(kSeatCount).key("currency").value("USD");
  // A hand with no button (a file of an older version) names none: seat 0.
  out.key("dealer_seat").value(h.button + 1);
  out.key("small_blind_amount").value(h.smallBlind);
  out.key("big_blind_amount").value(h.bigBlind);
  out.key("ante_amount").value(0).key("hero_player_id").value(playerId(You));
  out.key("flags").beginArray().endArray();
  writePlayers(out, h);
  RoundsWriter(out, h).write();
  writePots(out, h);
  out.endObject().endObject();
  return out.take();
}

}  // namespace holdem::history
