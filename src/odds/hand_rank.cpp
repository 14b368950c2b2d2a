/*
 * Binary-searches the categories' first ranks; a rank equal to a start belongs to that category.
 */
#include "odds/hand_rank.h"

#include <algorithm>

namespace holdem::odds {

int handCategory(HandRank rank) {
  const auto& start = generated::kCategoryStart;
  return static_cast<int>(std::upper_bound(start.begin(), start.end(), rank) - start.begin()) - 1;
}

}  // namespace holdem::odds
