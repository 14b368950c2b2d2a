#include "history/pokerstars_text.h"

#include <algorithm>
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

// The pot's name as tracker tools read it: "pot" when there is one, else "main pot" and
// "side pot-1", "side pot-2", ...
std::string potName(const HandRecord& h, std::size_t pot) {
  if (h.pots.size() == 1) return "pot";
  return pot == 0 ? "main pot" : "side pot-" + std::to_string(pot);
}

std::string allInText(const HandAction& a) { return a.allIn ? " and is all-in" : ""; }

// The summary line of one seat dealt into the hand.
std::string seatSummary(const HandRecord& h, const StreetLedger& ledger, int seat) {
  const auto s = static_cast<std::size_t>(seat);
  std::string line = "Seat " + std::to_string(seat + 1) + ": " + name(seat);
  if (seat == h.button) line += " (button)";
  if (seat == h.smallBlindSeat) line += " (small blind)";
  if (seat == h.bigBlindSeat) line += " (big blind)";
  const std::int64_t won = wonFromPots(h, seat);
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

// The heading, the table and every seat with its chips.
void writePlayers(const HandRecord& h, std::string& out) {
  out += "PokerStars Hand #" + std::to_string(h.id) + ":  Hold'em Limit (" + money(h.smallBet) +
         "/" + money(h.bigBet) + " USD) - " + utcDateTime(h.startTime) + " UTC\n";
  out += "Table '" + std::string(kTableName) + "' 8-max";
  if (h.button != kNoSeat) out += " Seat #" + std::to_string(h.button + 1) + " is the button";
  out += '\n';
  for (int seat = 0; seat < kSeatCount; ++seat)
    out += "Seat " + std::to_string(seat + 1) + ": " + name(seat) + " (" +
           money(h.startCash[static_cast<std::size_t>(seat)]) + " in chips)" +
           (h.sitsOut[static_cast<std::size_t>(seat)] ? " is sitting out" : "") + "\n";
}

// The blinds, the hole cards and every action street by street.
void writeRounds(const HandRecord& h, StreetLedger& ledger, std::string& out) {
  const auto line = [&out](const std::string& text) { out += text + "\n"; };
  bool holeCardsLine = false;
  const auto dealHoleCards = [&] {
    if (holeCardsLine) return;
    holeCardsLine = true;
    line("*** HOLE CARDS ***");
    line("Dealt to You " + bracketed(cardsText(h.hole[You], kHoleCardCount)));
  };
  // A bet nobody called comes back where the betting ended, before any street dealt after it.
  bool returnedLines = false;
  const auto returnBets = [&] {
    if (returnedLines) return;
    returnedLines = true;
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (const std::int32_t back = h.returned[static_cast<std::size_t>(seat)]; back > 0)
        line("Uncalled bet (" + money(back) + ") returned to " + name(seat));
  };
  const auto lastBet = std::find_if(h.actions.rbegin(), h.actions.rend(), [](const HandAction& a) {
    return a.kind != HandActionKind::Flop && a.kind != HandActionKind::Turn &&
           a.kind != HandActionKind::River && a.kind != HandActionKind::Win &&
           a.kind != HandActionKind::Adjust;
  });
  const HandAction* bettingEnds = lastBet == h.actions.rend() ? nullptr : &*lastBet;
  for (const HandAction& a : h.actions) {
    const std::string who = name(a.seat) + ": ";
    const StreetLedger::Step step = ledger.take(a);
    if (a.kind != HandActionKind::PostSmallBlind && a.kind != HandActionKind::PostBigBlind &&
        a.kind != HandActionKind::Win)
      dealHoleCards();
    switch (a.kind) {
      case HandActionKind::PostSmallBlind:
        line(who + "posts small blind " + money(a.amount) + allInText(a));
        break;
      case HandActionKind::PostBigBlind:
        line(who + "posts big blind " + money(a.amount) + allInText(a));
        break;
      case HandActionKind::Call:
        line(who + "calls " + money(a.amount) + allInText(a));
        break;
      case HandActionKind::Check:
        line(who + "checks");
        break;
      case HandActionKind::Fold:
        line(who + "folds");
        break;
      case HandActionKind::Raise:
        if (step.isBet)
          line(who + "bets " + money(a.amount) + allInText(a));
        else
          line(who + "raises " + money(step.raisedBy) + " to " + money(step.streetTotal) +
               allInText(a));
        break;
      case HandActionKind::Flop:
      case HandActionKind::Turn:
      case HandActionKind::River:
        line(streetLine(h, a.stage));
        break;
      case HandActionKind::Adjust:
        line(who + "cash set to " + money(a.amount) + " by the options");
        break;
      case HandActionKind::Win:
        break;
    }
    if (&a == bettingEnds) {
      dealHoleCards();
      returnBets();
    }
  }
  dealHoleCards();
  returnBets();
}

// The showdown, if the hand had one: the board dealt out to the river, since the hands are
// scored on all five cards, and the cards shown.
void writeShowdown(const HandRecord& h, std::string& out) {
  if (h.end != HandEnd::Showdown) return;
  for (Stage street : {Stage::Flop, Stage::Turn, Stage::River})
    if (!reached(h, street)) out += streetLine(h, street) + "\n";
  out += "*** SHOW DOWN ***\n";
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (h.shown[static_cast<std::size_t>(seat)])
      out += name(seat) + ": shows " +
             bracketed(cardsText(h.hole[static_cast<std::size_t>(seat)], kHoleCardCount)) + " (" +
             shownHandName(h, seat) + ")\n";
}

// Who collected what from which pot, the last side pot first as the pots are settled.
void writePots(const HandRecord& h, std::string& out) {
  for (std::size_t pot = h.pots.size(); pot-- > 0;)
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (const std::int32_t won = h.pots[pot].won[static_cast<std::size_t>(seat)]; won > 0)
        out += name(seat) + " collected " + money(won) + " from " + potName(h, pot) + "\n";
  if (h.end == HandEnd::Uncontested)
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (wonFromPots(h, seat) > 0) out += name(seat) + ": doesn't show hand\n";
}

// The total with each pot when there are several, the board, and every seat dealt in.
void writeSummary(const HandRecord& h, const StreetLedger& ledger, std::string& out) {
  out += "*** SUMMARY ***\n";
  out += "Total pot " + money(potOf(h));
  if (h.pots.size() > 1)
    for (std::size_t pot = 0; pot < h.pots.size(); ++pot)
      out += (pot == 0 ? " Main pot " : " Side pot-" + std::to_string(pot) + " ") +
             money(h.pots[pot].amount) + ".";
  out += " | Rake $0\n";
  const int boardCards = h.end == HandEnd::Showdown ? kBoardCardCount : boardCardsReached(h);
  if (boardCards > 0)
    out += "Board " + bracketed(cardsText(h.board, static_cast<std::size_t>(boardCards))) + "\n";
  if (const std::int64_t created = chipsCreated(h); created != 0)
    out +=
        "The game's rules put " + money(created) + " into the pot for blinds that were not paid\n";
  if (const std::int64_t kept = chipsKept(h); kept != 0)
    out += "The game's rules pay " + money(kept) + " of the pot to nobody\n";
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (!h.sitsOut[static_cast<std::size_t>(seat)]) out += seatSummary(h, ledger, seat) + "\n";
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
  StreetLedger ledger(h);
  writePlayers(h, out);
  writeRounds(h, ledger, out);
  writeShowdown(h, out);
  writePots(h, out);
  writeSummary(h, ledger, out);
  return out;
}

}  // namespace holdem::history
