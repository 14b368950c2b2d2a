#include "stats/starting_hands.h"

#include <algorithm>

namespace holdem::stats {
namespace {

constexpr std::array<char, kRankCount> kRankLetters{'2', '3', '4', '5', '6', '7', '8',
                                                    '9', 'T', 'J', 'Q', 'K', 'A'};

// Grid lines run from the ace down to the two.
int lineOfRank(int rank) { return kRankAce - rank; }
int rankOfLine(int line) { return kRankAce - line; }

}  // namespace

GridCell gridCellOf(const HoleCards& hole) {
  const int high = lineOfRank(std::max(hole[0].rank, hole[1].rank));
  const int low = lineOfRank(std::min(hole[0].rank, hole[1].rank));
  if (hole[0].suit == hole[1].suit && high != low) return {high, low};  // above the diagonal
  return {low, high};  // pairs on it, offsuit below it
}

HandShape shapeOf(GridCell cell) {
  if (cell.row == cell.column) return HandShape::Pair;
  return cell.row < cell.column ? HandShape::Suited : HandShape::Offsuit;
}

std::string classNameOf(GridCell cell) {
  const int first = std::min(cell.row, cell.column), second = std::max(cell.row, cell.column);
  std::string name{kRankLetters[static_cast<std::size_t>(rankOfLine(first))],
                   kRankLetters[static_cast<std::size_t>(rankOfLine(second))]};
  const HandShape shape = shapeOf(cell);
  if (shape == HandShape::Suited) name += 's';
  if (shape == HandShape::Offsuit) name += 'o';
  return name;
}

}  // namespace holdem::stats
