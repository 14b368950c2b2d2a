#include "standard/pots.h"

#include <algorithm>
#include <limits>

namespace holdem::standard {

Pots splitPots(const std::array<std::int32_t, kSeatCount>& putIn,
               const std::array<bool, kSeatCount>& inHand) {
  Pots pots;
  std::int32_t below = 0;  // the level the previous pot reached
  for (;;) {
    // The next level: the smallest amount put in by a seat still in, above the last one.
    std::int32_t level = std::numeric_limits<std::int32_t>::max();
    bool any = false;
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (inHand[seat] && putIn[seat] > below) {
        level = std::min(level, putIn[seat]);
        any = true;
      }
    if (!any) break;
    Pot pot;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      pot.amount += std::clamp(putIn[seat], below, level) - below;
      pot.eligible[seat] = inHand[seat] && putIn[seat] >= level;
    }
    pots.pot[pots.count++] = pot;
    below = level;
  }
  // Chips of a folded seat above every level of the seats still in were matched by nobody: they
  // go back to it, as a pot that seat alone is eligible for.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (inHand[seat] || putIn[seat] <= below || pots.count == 0) continue;
    Pot& back = pots.pot[pots.count++];
    back.amount = putIn[seat] - below;
    back.eligible[seat] = true;
  }
  return pots;
}

std::array<std::int32_t, kSeatCount> payPots(const Pots& pots,
                                             const std::array<std::int32_t, kSeatCount>& value,
                                             int firstSeat) {
  std::array<std::int32_t, kSeatCount> paid{};
  for (int i = 0; i < pots.count; ++i) {
    const Pot& pot = pots.pot[i];
    bool any = false;
    std::int32_t best = 0;
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (pot.eligible[seat] && (!any || value[seat] > best)) {
        best = value[seat];
        any = true;
      }
    if (!any) continue;
    std::array<bool, kSeatCount> winner{};
    int winners = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      winner[seat] = pot.eligible[seat] && value[seat] == best;
      winners += winner[seat];
    }
    std::int32_t oddChips = pot.amount % winners;
    for (int step = 0; step < kSeatCount; ++step) {
      const int seat = (firstSeat + step) % kSeatCount;
      if (!winner[seat]) continue;
      paid[seat] += pot.amount / winners;
      if (oddChips > 0) {
        ++paid[seat];
        --oddChips;
      }
    }
  }
  return paid;
}

}  // namespace holdem::standard
