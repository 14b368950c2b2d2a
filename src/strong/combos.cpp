/*
 * Spells a class index as text, undoing the grid layout of handClassOf.
 */
#include "strong/combos.h"

namespace holdem::strong {

std::string handClassName(int handClass) {
  constexpr char kRankChars[] = "23456789TJQKA";
  const int row = handClass / 13, column = handClass % 13;
  const int high = std::max(row, column), low = std::min(row, column);
  std::string name{kRankChars[high], kRankChars[low]};
  // Class 167 is row 12, column 11, so "AKs"; class 155 is row 11, column 12, so "AKo". A pair
  // gets no suffix.
  if (row != column) name += row > column ? 's' : 'o';
  return name;
}

}  // namespace holdem::strong
