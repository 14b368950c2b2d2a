#include "cli/odds_arguments.h"

#include <bitset>
#include <vector>

#include "odds/cards.h"
#include "odds/user_odds.h"

namespace holdem::cli {
namespace {

constexpr std::size_t kHoleCards = 2;
constexpr std::size_t kCardTextLength = 2;  // rank letter and suit letter

// A reason around the value at fault, built by appending (GCC 12 warns falsely on
// "literal" + std::string, its bug 105651).
std::string withValue(std::string_view before, std::string_view value,
                      std::string_view after = {}) {
  std::string out(before);
  out.append(value).append(after);
  return out;
}

struct CardsOrReason {
  std::vector<odds::CardIndex> cards;
  std::string reason;  // empty when the text is a list of distinct cards
};

// The cards of a list as odds/cards.h reads it, taken one at a time so that the first card that
// is not one, or is given twice, can be named.
CardsOrReason readCards(std::string_view text) {
  CardsOrReason out;
  std::bitset<odds::kCards> seen;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const std::string_view item = text.substr(at, kCardTextLength);
    const auto card = odds::parseCards(item);
    if (item.size() < kCardTextLength || !card || card->size() != 1) {
      out.reason = withValue(
          "'", item, "' is not a card (a rank 2-9, T, J, Q, K or A, then a suit c, d, h or s)");
      return out;
    }
    const odds::CardIndex c = card->front();
    if (seen[c]) {
      out.reason = withValue("", item, " is given twice");
      return out;
    }
    seen[c] = true;
    out.cards.push_back(c);
    at += kCardTextLength;
  }
  return out;
}

bool isBoardSize(std::size_t n) { return n == 0 || (n >= 3 && n <= 5); }

EquityRunOrError refuse(std::string_view option, const std::string& reason) {
  return {std::nullopt, withValue(option, ": ", reason)};
}

}  // namespace

EquityRunOrError oddsRun(const OddsArguments& a) {
  const CardsOrReason hole = readCards(a.hole);
  if (!hole.reason.empty()) return refuse("--odds", hole.reason);
  if (hole.cards.size() != kHoleCards)
    return refuse("--odds",
                  withValue("a hand is 2 cards, not ", std::to_string(hole.cards.size())));
  const CardsOrReason board = readCards(a.board.value_or(""));
  if (!board.reason.empty()) return refuse("--board", board.reason);
  if (!isBoardSize(board.cards.size()))
    return refuse("--board", withValue("a board is 0, 3, 4 or 5 cards, not ",
                                       std::to_string(board.cards.size())));
  for (const odds::CardIndex c : board.cards)
    if (c == hole.cards[0] || c == hole.cards[1])
      return refuse("--board",
                    withValue("", odds::cardText(c), " is both in the hand and on the board"));
  if (!a.opponents) return refuse("--odds", "--opponents K is missing");
  EquityRun run;
  run.output = EquityRun::Output::UserOdds;
  run.query = odds::userQuery({{hole.cards[0], hole.cards[1]}, board.cards, *a.opponents});
  run.options = odds::userOptions();
  return {run, {}};
}

std::optional<std::string> addEquityPlayer(std::string_view text, EquityRun& run) {
  // A hand of one card twice is no hand: named as the engine names any card given twice.
  if (std::vector<odds::CardIndex> pair;
      !readEquityCards(text, pair) && pair.size() == 2 && pair[0] == pair[1])
    return withValue("the card ", odds::cardText(pair[0]), " is given twice");
  const auto player = odds::playerFromText(text);
  if (!player) return withValue("'", text, "' is not a hand, a range or random");
  run.inputs.emplace_back(text);
  run.query.players.push_back(*player);
  return std::nullopt;
}

std::optional<std::string> readEquityCards(std::string_view text,
                                           std::vector<odds::CardIndex>& cards) {
  std::string squeezed;
  for (char c : text)
    if (c != ' ') squeezed += c;
  const auto notCards = [&] { return withValue("'", text, "' is not a list of cards"); };
  if (squeezed.size() % kCardTextLength != 0) return notCards();
  cards.clear();
  for (std::size_t at = 0; at < squeezed.size(); at += kCardTextLength) {
    const auto card = odds::parseCards(std::string_view(squeezed).substr(at, kCardTextLength));
    if (!card) return notCards();
    cards.push_back(card->front());
  }
  return std::nullopt;
}

}  // namespace holdem::cli
