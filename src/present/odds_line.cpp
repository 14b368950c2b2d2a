#include "present/odds_line.h"

#include <cstdio>

#include "eval/hand_names.h"
#include "eval/hand_score.h"

namespace holdem {
namespace {

odds::CardIndex indexOf(Card c) { return odds::cardIndex(c.suit, c.rank); }

// The user's seven cards as the user knows them: distinct placeholders stand for the board
// cards not shown yet, so that they add nothing to the hand.
SevenCards knownCards(const UserSight& sight, int shown) {
  SevenCards cards{sight.hole[0], sight.hole[1]};
  for (int i = 0; i < kBoardCardCount; ++i)
    cards[static_cast<std::size_t>(kHoleCardCount + i)] =
        i < shown ? sight.board[static_cast<std::size_t>(i)] : unseenCard(-1 - i);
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

std::optional<OddsSpot> oddsSpotOf(const UserSight& sight) {
  if (sight.opponentsIn == 0 || sight.stage >= Stage::Showdown) return std::nullopt;
  OddsSpot spot;
  const int shown = boardCardsShown(sight.stage);
  spot.cards.hole = {indexOf(sight.hole[0]), indexOf(sight.hole[1])};
  for (int i = 0; i < shown; ++i) spot.cards.board.push_back(indexOf(sight.board[i]));
  spot.cards.opponents = sight.opponentsIn;
  spot.handName = spokenHandName(scoreStrength(knownCards(sight, shown), sight.stage).strength);
  spot.pot = sight.pot;
  spot.toCall = sight.toCall;
  return spot;
}

std::optional<OddsSpot> oddsSpot(const TableState& ts) {
  if (ts.phase != HandPhase::HandRuns || !isActive(ts, You)) return std::nullopt;
  UserSight sight{ts.hole[You], ts.board, ts.stage, 0, ts.pot, 0};
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
    sight.opponentsIn += isActive(ts, seat);
  if (waitingRaiser(ts) != 0) sight.toCall = ts.toCall;
  return oddsSpotOf(sight);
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
