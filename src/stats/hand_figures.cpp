#include "stats/hand_figures.h"

namespace holdem::stats {

HandFacts factsOf(const history::HandRecord& hand) {
  HandFacts facts{};
  std::array<bool, kSeatCount> folded{};
  for (int seat = 0; seat < kSeatCount; ++seat) facts[seat].dealt = !hand.sitsOut[seat];
  for (const history::HandAction& a : hand.actions) {
    if (a.seat < 0 || a.seat >= kSeatCount) continue;
    SeatInHand& s = facts[static_cast<std::size_t>(a.seat)];
    const bool preFlop = a.stage == Stage::PreFlop;
    switch (a.kind) {
      case history::HandActionKind::PostSmallBlind:
      case history::HandActionKind::PostBigBlind:
        s.paid += a.amount;
        break;
      case history::HandActionKind::Call:
        s.paid += a.amount;
        s.voluntary = s.voluntary || preFlop;
        if (!preFlop) ++s.laterCalls;
        break;
      case history::HandActionKind::Raise:
        s.paid += a.amount;
        s.voluntary = s.voluntary || preFlop;
        s.preFlopRaise = s.preFlopRaise || preFlop;
        if (!preFlop) ++s.laterRaises;
        break;
      case history::HandActionKind::Fold:
        folded[static_cast<std::size_t>(a.seat)] = true;
        break;
      case history::HandActionKind::Flop:
        for (int seat = 0; seat < kSeatCount; ++seat)
          facts[seat].sawFlop = facts[seat].dealt && !folded[seat];
        break;
      case history::HandActionKind::Win:
        s.received += a.amount;
        break;
      default:
        break;
    }
  }
  // A seat won the hand if it took a share of a pot; a bet handed back is no win.
  for (int seat = 0; seat < kSeatCount; ++seat)
    facts[seat].won = history::wonFromPots(hand, seat) > 0;
  int stillIn = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) stillIn += facts[seat].dealt && !folded[seat];
  const bool contested = hand.end == history::HandEnd::Showdown && stillIn >= 2;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    SeatInHand& s = facts[seat];
    s.atShowdown = contested && s.sawFlop && !folded[seat];
    s.wonAtShowdown = s.atShowdown && s.won;
  }
  return facts;
}

}  // namespace holdem::stats
