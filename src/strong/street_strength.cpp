#include "strong/street_strength.h"

#include <algorithm>

namespace holdem::strong {

namespace {

constexpr int kFlushDrawCards = 4;
constexpr int kRiverCards = 5;

// Four ranks in a row with a rank free at both ends, using a rank the board does not already
// have.
bool openEnded(unsigned ranks, unsigned boardRanks) {
  constexpr unsigned kFour = 0b1111;
  for (int low = 1; low + 4 <= 12; ++low) {
    const unsigned window = kFour << low;
    if ((ranks & window) == window && (boardRanks & window) != window) return true;
  }
  return false;
}

}  // namespace

bool drawsWith(const Combo& hole, std::span<const CardIndex> board) {
  if (board.size() < 3 || board.size() >= kRiverCards) return false;
  std::array<int, odds::kSuits> suits{};
  unsigned boardRanks = 0;
  for (CardIndex c : board) {
    ++suits[odds::suitOf(c)];
    boardRanks |= 1u << odds::rankOf(c);
  }
  for (CardIndex c : {hole.low, hole.high}) {
    const int suit = odds::suitOf(c);
    const int count =
        suits[suit] + (odds::suitOf(hole.low) == suit) + (odds::suitOf(hole.high) == suit);
    if (count == kFlushDrawCards) return true;
  }
  const unsigned ranks =
      boardRanks | (1u << odds::rankOf(hole.low)) | (1u << odds::rankOf(hole.high));
  return openEnded(ranks, boardRanks);
}

void measureStreet(StreetStrength& out, std::span<const CardIndex> board, std::uint64_t known) {
  odds::Hand boardHand;
  for (CardIndex c : board) boardHand += c;
  const bool drawsPossible = board.size() < kRiverCards;
  out.live = 0;
  for (int i = 0; i < kCombos; ++i) {
    const Combo& combo = kComboCards[i];
    if (comboMask(combo) & known) {
      out.rank[i] = 0;
      out.draws[i] = 0;
      continue;
    }
    out.rank[i] = odds::handRank(boardHand + combo.low + combo.high);
    out.draws[i] = drawsPossible && drawsWith(combo, board);
    out.order[out.live++] = static_cast<std::int16_t>(i);
  }
  std::sort(out.order.begin(), out.order.begin() + out.live,
            [&out](std::int16_t a, std::int16_t b) { return out.rank[a] > out.rank[b]; });
}

}  // namespace holdem::strong
