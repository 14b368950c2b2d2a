#include "present/options_shown.h"

namespace holdem {

int cardBackItemOf(std::int32_t cardBackImage) {
  if (cardBackImage == kCardBackEgypt) return 0;
  if (cardBackImage == kCardBackPalmTree) return 1;
  return kNoItem;
}

int backgroundItemOf(std::int32_t backgroundIndex) {
  return backgroundIndex >= 0 && backgroundIndex < kBackgroundItems ? backgroundIndex : kNoItem;
}

OptionsShown optionsAtStartUp(const TableState& ts) {
  return {0 /* Amateur, the first level */, backgroundItemOf(ts.backgroundIndex),
          cardBackItemOf(ts.cardBackImage), std::to_string(ts.initialCash),
          std::to_string(ts.untilMargin)};
}

}  // namespace holdem
