#pragma once
// Each strong opponent's style, read from how the same seat plays by the classic tables (20,000
// seeded hands of the classic game, passive user, figures per seat):
//   seat     VPIP   WTSD   PFR    post-flop AF
//   Freak    .540   .744   .009   .65
//   Geek     .543   .738   .016   .60
//   Master   .534   .724   .024   .58
//   Champ    .534   .723   .028   .58
//   Pinhead  .535   .724   .037   .55
//   Expert   .533   .715   .041   .55
//   Robot    .536   .712   .049   .54
// Loose or tight follows the share of hands taken to the showdown (with VPIP), pre-flop
// aggression the pre-flop raising rate, post-flop aggression the aggression factor: Freak and
// Geek loose, calling pre-flop and betting after it; Master, Champ and Pinhead in the middle;
// Expert and Robot tight, raising pre-flop and calmer after it. Each factor scales the strong
// default by a tenth or two, so that every style stays a sound one.
#include <array>

#include "strong/seat_view.h"

namespace holdem::strong {

struct Style {
  double looseness;           // > 1 plays more starting hands and calls down more
  double preflopAggression;   // > 1 raises more of the hands it plays pre-flop
  double postflopAggression;  // > 1 bets, raises and bluffs more after the flop
  double checkRaise;          // the chance to check a strong hand out of position to raise
};

constexpr Style kDefaultStyle{1.0, 1.0, 1.0, 0.30};

// clang-format off
//   looseness, pre-flop aggression, post-flop aggression, check-raise
constexpr PerSeat<Style> kSeatStyles{{
    kDefaultStyle,          // You: never decided for, listed so that seats index the table
    {1.10, 0.80, 1.15, 0.20},  // Freak
    {1.08, 0.85, 1.10, 0.25},  // Geek
    {1.00, 0.95, 1.04, 0.30},  // Master
    {1.00, 1.00, 1.02, 0.30},  // Champ
    {1.00, 1.05, 0.98, 0.35},  // Pinhead
    {0.94, 1.10, 0.95, 0.35},  // Expert
    {0.90, 1.20, 0.92, 0.40},  // Robot
}};
// clang-format on

}  // namespace holdem::strong
