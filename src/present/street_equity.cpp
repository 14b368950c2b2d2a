#include "present/street_equity.h"

#include <cstdio>

#include "odds/showdown_equity.h"

namespace holdem {
namespace {

constexpr std::array<const char*, 4> kStreetNames{"Pre-flop", "Flop", "Turn", "River"};

odds::CardIndex indexOf(Card c) { return odds::cardIndex(c.suit, c.rank); }

}  // namespace

std::optional<StreetEquity> streetEquity(const TableState& ts) {
  if (ts.stage > Stage::River) return std::nullopt;
  StreetEquity e;
  e.stage = ts.stage;
  odds::EquityQuery query;
  std::array<int, kSeatCount> seats{};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    e.inHand[seat] = ts.folded[seat] == 0 && ts.sitsOut[seat] == 0;
    if (!e.inHand[seat]) continue;
    const odds::CardIndex a = indexOf(ts.hole[seat][0]), b = indexOf(ts.hole[seat][1]);
    seats[query.players.size()] = seat;
    query.players.push_back({{{std::max(a, b), std::min(a, b)}}, false});
  }
  if (query.players.size() < 2) return std::nullopt;
  for (int i = 0; i < boardCardsShown(ts.stage); ++i) query.board.push_back(indexOf(ts.board[i]));
  // Known hands are always exact: one deal, at most the 6,175 rank classes of a whole board.
  odds::EquityOptions options;
  options.threads = 1;
  options.exactBudget = ~std::uint64_t{0};
  const odds::EquityOutcome outcome = odds::computeShowdownEquity(query, options);
  if (!outcome.answer) return std::nullopt;
  for (std::size_t p = 0; p < query.players.size(); ++p)
    e.equity[seats[p]] = outcome.answer->players[p].equity;
  return e;
}

std::string streetEquityText(const StreetEquity& e) {
  std::string text = kStreetNames[static_cast<std::size_t>(e.stage) - 1];
  text += ":";
  bool first = true;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!e.inHand[seat]) continue;
    char share[16];
    std::snprintf(share, sizeof share, "%.1f%%", 100.0 * e.equity[seat]);
    text += first ? " " : " \u00b7 ";
    text += std::string(kSeatNames[seat]) + " " + share;
    first = false;
  }
  return text;
}

}  // namespace holdem
