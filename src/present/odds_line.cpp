#include "present/odds_line.h"

#include <cstdio>

#include "eval/hand_names.h"
#include "eval/hand_score.h"

namespace holdem {
namespace {

odds::CardIndex indexOf(Card c) { return odds::cardIndex(c.suit, c.rank); }

// The user's seven cards as the user knows them: distinct placeholders stand for the board
// cards not shown yet, so that they add nothing to the hand.
SevenCards knownCards(const TableState& ts, int shown) {
  SevenCards cards{ts.hole[You][0], ts.hole[You][1]};
  for (int i = 0; i < kBoardCardCount; ++i)
    cards[static_cast<std::size_t>(kHoleCardCount + i)] =
        i < shown ? ts.board[static_cast<std::size_t>(i)] : unseenCard(-1 - i);
  return cards;
}

std::string percent(double chance) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", 100.0 * chance);
  return text;
}

// One decimal, without a trailing ".0": "9.5", "6".
std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string out = text;
  if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
  return out;
}

}  // namespace

std::string potOddsText(std::int32_t pot, std::int32_t toCall) {
  std::string text = "pot " + std::to_string(pot);
  if (toCall <= 0) return text;
  // What the call wins against what it costs, and the share of the final pot it is.
  // A pot smaller than the call reads the other way round: "1:4".
  const double ratio = static_cast<double>(pot) / toCall;
  const std::string odds = ratio >= 1 || pot <= 0
                               ? oneDecimal(ratio) + ":1"
                               : "1:" + oneDecimal(static_cast<double>(toCall) / pot);
  const double need = 100.0 * toCall / (static_cast<double>(pot) + toCall);
  text += ", " + std::to_string(toCall) + " to call (" + odds + ", need " + oneDecimal(need) + "%)";
  return text;
}

std::optional<OddsSpot> oddsSpot(const TableState& ts) {
  const bool handRuns = ts.actions.checkOrCall && ts.stage < Stage::Showdown;
  if (!handRuns || !isActive(ts, You)) return std::nullopt;
  int opponents = 0;
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) opponents += isActive(ts, seat);
  if (opponents == 0) return std::nullopt;

  OddsSpot spot;
  const int shown = boardCardsShown(ts.stage);
  spot.cards.hole = {indexOf(ts.hole[You][0]), indexOf(ts.hole[You][1])};
  for (int i = 0; i < shown; ++i) spot.cards.board.push_back(indexOf(ts.board[i]));
  spot.cards.opponents = opponents;
  spot.handName = handName(scoreStrength(knownCards(ts, shown), ts.stage).strength);
  spot.pot = ts.pot;
  spot.toCall = waitingRaiser(ts) != 0 ? ts.toCall : 0;
  return spot;
}

std::string oddsLineText(const OddsSpot& spot, const odds::EquityAnswer* answer) {
  std::string line = spot.handName.empty() ? std::string("Your hand") : spot.handName;
  line += " | ";
  if (answer) {
    const odds::PlayerEquity& user = answer->players.front();
    line += "win " + percent(user.win) + " | tie " + percent(user.tie);
  } else {
    line += "win ...";
  }
  line += " | against " + std::to_string(spot.cards.opponents);
  line += " | " + potOddsText(spot.pot, spot.toCall);
  return line;
}

}  // namespace holdem
