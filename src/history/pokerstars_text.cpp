#include "history/pokerstars_text.h"

#include <ctime>
#include <string_view>

#include "eval/hand_names.h"
#include "history/card_text.h"
#include "history/hand_street.h"

namespace holdem::history {
namespace {

constexpr std::string_view kTableName = "holdem";

std::string money(std::int64_t v) {
  return v < 0 ? "-$" + std::to_string(-v) : "$" + std::to_string(v);
}

std::string name(int seat) { return std::string(kSeatNames[static_cast<std::size_t>(seat)]); }

std::string bracketed(const std::string& cards) { return "[" + cards + "]"; }

std::string shownHandName(const HandRecord& h, int seat) {
  const std::string n = handName(h.strength[static_cast<std::size_t>(seat)]);
  return n.empty() ? "High card" : n;
}

// The street heading; the cards dealt before it in one bracket, its new card in another.
std::string streetLine(const HandRecord& h, Stage street) {
  switch (street) {
    case Stage::Flop:
      return "*** FLOP *** " + bracketed(cardsText(h.board, 3));
    case Stage::Turn:
      return "*** TURN *** " + bracketed(cardsText(h.board, 3)) + " " +
             bracketed(cardText(h.board[3]));
    case Stage::River:
      return "*** RIVER *** " + bracketed(cardsText(h.board, 4)) + " " +
             bracketed(cardText(h.board[4]));
    default:
      return {};
  }
}

// The summary line of one seat dealt into the hand.
std::string seatSummary(const HandRecord& h, const StreetLedger& ledger, int seat) {
  const auto s = static_cast<std::size_t>(seat);
  std::string line = "Seat " + std::to_string(seat + 1) + ": " + name(seat);
  if (seat == buttonSeat(h)) line += " (button)";
  if (seat == smallBlindSeat(h)) line += " (small blind)";
  if (seat == h.bigBlindSeat) line += " (big blind)";
  const std::int64_t won = paidOut(h, seat);
  if (ledger.foldStreet[s]) {
    const Stage at = *ledger.foldStreet[s];
    if (at == Stage::PreFlop)
      line += paidIn(h, seat) == 0 ? " folded before Flop (didn't bet)" : " folded before Flop";
    else
      line += std::string(" folded on the ") + std::string(streetName(at));
  } else if (h.shown[s]) {
    line += " showed " + bracketed(cardsText(h.hole[s], kHoleCardCount));
    line += won > 0 ? " and won (" + money(won) + ") with " : " and lost with ";
    line += shownHandName(h, seat);
  } else if (won > 0) {
    line += " collected (" + money(won) + ")";
  } else {
    line += " mucked";
  }
  return line;
}

}  // namespace

std::string utcDateTime(std::int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &utc);
  return text;
}

std::string pokerStarsText(const HandRecord& h) {
  std::string out;
  const auto line = [&out](const std::string& text) { out += text + "\n"; };
  line("PokerStars Hand #" + std::to_string(h.id) + ":  Hold'em Limit (" + money(h.smallBet) + "/" +
       money(h.bigBet) + " USD) - " + utcDateTime(h.startTime) + " UTC");
  line("Table '" + std::string(kTableName) + "' 8-max Seat #" + std::to_string(buttonSeat(h) + 1) +
       " is the button");
  for (int seat = 0; seat < kSeatCount; ++seat)
    line("Seat " + std::to_string(seat + 1) + ": " + name(seat) + " (" +
         money(h.startCash[static_cast<std::size_t>(seat)]) + " in chips)" +
         (h.sitsOut[static_cast<std::size_t>(seat)] ? " is sitting out" : ""));

  StreetLedger ledger(h);
  bool holeCardsLine = false;
  const auto dealHoleCards = [&] {
    if (holeCardsLine) return;
    holeCardsLine = true;
    line("*** HOLE CARDS ***");
    line("Dealt to You " + bracketed(cardsText(h.hole[You], kHoleCardCount)));
  };
  for (const HandAction& a : h.actions) {
    const std::string who = name(a.seat) + ": ";
    const StreetLedger::Step step = ledger.take(a);
    switch (a.kind) {
      case EventKind::PostSmallBlind:
        line(who + "posts small blind " + money(a.amount));
        break;
      case EventKind::PostBigBlind:
        line(who + "posts big blind " + money(a.amount));
        break;
      case EventKind::Call:
        dealHoleCards();
        line(who + "calls " + money(a.amount));
        break;
      case EventKind::Check:
        dealHoleCards();
        line(who + "checks");
        break;
      case EventKind::Fold:
        dealHoleCards();
        line(who + "folds");
        break;
      case EventKind::Raise:
        dealHoleCards();
        if (step.isBet)
          line(who + "bets " + money(a.amount));
        else
          line(who + "raises " + money(step.raisedBy) + " to " + money(step.streetTotal));
        break;
      case EventKind::Flop:
      case EventKind::Turn:
      case EventKind::River:
        dealHoleCards();
        line(streetLine(h, a.stage));
        break;
      case EventKind::Adjust:
        dealHoleCards();
        line(who + "cash set to " + money(a.amount) + " by the options");
        break;
      case EventKind::Win:
      case EventKind::MatchStarted:
      case EventKind::HandStarted:
      case EventKind::HandEnded:
        break;
    }
  }
  dealHoleCards();

  // At a showdown the board is dealt out to the river: the game scores the hands on all five.
  if (h.end == HandEnd::Showdown) {
    for (Stage street : {Stage::Flop, Stage::Turn, Stage::River})
      if (!reached(h, street)) line(streetLine(h, street));
    line("*** SHOW DOWN ***");
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (h.shown[static_cast<std::size_t>(seat)])
        line(name(seat) + ": shows " +
             bracketed(cardsText(h.hole[static_cast<std::size_t>(seat)], kHoleCardCount)) + " (" +
             shownHandName(h, seat) + ")");
  }
  for (const HandAction& a : h.actions)
    if (a.kind == EventKind::Win)
      line(name(a.seat) + " collected " + money(a.amount) + " from pot");
  if (h.end == HandEnd::Uncontested)
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (paidOut(h, seat) > 0) line(name(seat) + ": doesn't show hand");

  line("*** SUMMARY ***");
  line("Total pot " + money(potOf(h)) + " | Rake $0");
  const int boardCards = h.end == HandEnd::Showdown ? kBoardCardCount : boardCardsReached(h);
  if (boardCards > 0)
    line("Board " + bracketed(cardsText(h.board, static_cast<std::size_t>(boardCards))));
  if (const std::int64_t created = chipsCreated(h); created != 0)
    line("The game's rules put " + money(created) + " into the pot for blinds that were not paid");
  if (const std::int64_t kept = chipsKept(h); kept != 0)
    line("The game's rules pay " + money(kept) + " of the pot to nobody");
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (!h.sitsOut[static_cast<std::size_t>(seat)]) line(seatSummary(h, ledger, seat));
  return out;
}

}  // namespace holdem::history
