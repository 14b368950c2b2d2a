#pragma once
// The 169 classes of starting hands on the 13 x 13 grid: pairs on the diagonal, suited hands
// above it, offsuit hands below it; row and column 0 are the aces, 12 the twos.
#include <array>
#include <string>

#include "table/card.h"

namespace holdem::stats {

constexpr int kGridSize = kRankCount;                        // 13
constexpr int kStartingHandClasses = kGridSize * kGridSize;  // 169

enum class HandShape { Pair, Suited, Offsuit };

struct GridCell {
  int row = 0;
  int column = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

GridCell gridCellOf(const HoleCards& hole);
constexpr int classIndexOf(GridCell cell) { return cell.row * kGridSize + cell.column; }
HandShape shapeOf(GridCell cell);
// "AA", "AKs", "72o".
std::string classNameOf(GridCell cell);

}  // namespace holdem::stats
