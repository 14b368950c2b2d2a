#include "stats/all_in_adjusted.h"

#include <map>

#include "odds/showdown_equity.h"

namespace holdem::stats {
namespace {

using history::HandActionKind;

bool isBetting(HandActionKind kind) {
  return kind == HandActionKind::PostSmallBlind || kind == HandActionKind::PostBigBlind ||
         kind == HandActionKind::Call || kind == HandActionKind::Check ||
         kind == HandActionKind::Raise;
}

odds::CardIndex indexOf(Card c) { return odds::cardIndex(c.suit, c.rank); }

// The seats' equities on the board shown at `stage`, with every hand known.
std::array<double, kSeatCount> equities(const history::HandRecord& hand,
                                        const std::array<bool, kSeatCount>& seats, Stage stage) {
  odds::EquityQuery query;
  std::array<int, kSeatCount> seatOf{};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!seats[seat]) continue;
    const odds::CardIndex a = indexOf(hand.hole[seat][0]), b = indexOf(hand.hole[seat][1]);
    seatOf[query.players.size()] = seat;
    query.players.push_back({{{std::max(a, b), std::min(a, b)}}, false});
  }
  for (int i = 0; i < boardCardsShown(stage); ++i) query.board.push_back(indexOf(hand.board[i]));
  odds::EquityOptions options;
  options.threads = 1;
  options.exactBudget = ~std::uint64_t{0};  // one deal of known hands: always small
  std::array<double, kSeatCount> out{};
  const odds::EquityOutcome outcome = odds::computeShowdownEquity(query, options);
  if (!outcome.answer) return out;
  for (std::size_t p = 0; p < query.players.size(); ++p)
    out[seatOf[p]] = outcome.answer->players[p].equity;
  return out;
}

}  // namespace

std::array<double, kSeatCount> allInAdjustedNet(const history::HandRecord& hand,
                                                const HandFacts& facts) {
  std::array<double, kSeatCount> net{};
  for (int seat = 0; seat < kSeatCount; ++seat)
    net[seat] = static_cast<double>(facts[seat].received - facts[seat].paid);
  if (hand.end != history::HandEnd::Showdown || hand.pots.empty()) return net;

  std::array<bool, kSeatCount> stillIn{};
  for (int seat = 0; seat < kSeatCount; ++seat) stillIn[seat] = facts[seat].dealt;
  bool allIn = false;
  Stage lastBet = Stage::PreFlop;
  for (const history::HandAction& a : hand.actions) {
    if (a.kind == HandActionKind::Fold) stillIn[a.seat] = false;
    if (isBetting(a.kind)) lastBet = a.stage;
  }
  int seatsIn = 0;
  for (const history::HandAction& a : hand.actions) allIn |= a.allIn && stillIn[a.seat];
  for (bool in : stillIn) seatsIn += in;
  if (!allIn || seatsIn < 2 || lastBet >= Stage::River) return net;

  // Each pot by the equities of its seats among themselves; pots with the same seats share them.
  std::map<std::array<bool, kSeatCount>, std::array<double, kSeatCount>> bySeats;
  for (const PotResult& pot : hand.pots) {
    std::array<bool, kSeatCount> seats{};
    int count = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      seats[seat] = pot.eligible[seat] && stillIn[seat];
      count += seats[seat];
    }
    if (count == 0) continue;  // nobody still in could win it: as it was paid
    for (int seat = 0; seat < kSeatCount; ++seat) net[seat] -= pot.won[seat];
    auto found = bySeats.find(seats);
    if (found == bySeats.end()) {
      std::array<double, kSeatCount> shares{};
      if (count == 1) {
        for (int seat = 0; seat < kSeatCount; ++seat) shares[seat] = seats[seat] ? 1.0 : 0.0;
      } else {
        shares = equities(hand, seats, lastBet);
      }
      found = bySeats.emplace(seats, shares).first;
    }
    for (int seat = 0; seat < kSeatCount; ++seat) net[seat] += found->second[seat] * pot.amount;
  }
  return net;
}

}  // namespace holdem::stats
