#pragma once
// How every two-card combination stands on one board: its hand rank, whether it draws to a
// flush or an open-ended straight, and the live combinations (none of the known cards) in order
// of strength. Shared by the ranges of every opponent on that street.
#include <array>
#include <cstdint>
#include <span>

#include "odds/hand_rank.h"
#include "strong/combos.h"

namespace holdem::strong {

struct StreetStrength {
  std::array<odds::HandRank, kCombos> rank{};  // 0 for a combination that meets a known card
  std::array<std::uint8_t, kCombos> draws{};   // 1: a flush draw or an open-ended straight draw
  std::array<std::int16_t, kCombos> order{};   // the live combinations, strongest first
  int live = 0;
};

// A flush draw or an open-ended straight draw that uses one of the two cards; only with cards to
// come (three or four board cards).
bool drawsWith(const Combo& hole, std::span<const CardIndex> board);

// The board's strengths with the combinations that meet a card in `known` (the board's, at
// least) left out.
void measureStreet(StreetStrength& out, std::span<const CardIndex> board, std::uint64_t known);

}  // namespace holdem::strong
