#pragma once
// What the options panel's controls show after start-up: the items of its lists and the texts of
// its two boxes, as the loaded settings give them.
#include <string>

#include "table/table_state.h"

namespace holdem {

constexpr int kNoItem = -1;  // a list with no item selected
constexpr int kBackgroundItems = 4;
constexpr int kCardBackItems = 2;

struct OptionsShown {
  int levelItem = 0;
  int backgroundItem = 0;
  int cardBackItem = 0;
  std::string initialCashText;
  std::string untilText;
};

// The card-back item of a card back; a value that is neither back selects no item.
int cardBackItemOf(std::int32_t cardBackImage);
// The background item of a background; one outside the list selects no item.
int backgroundItemOf(std::int32_t backgroundIndex);

OptionsShown optionsAtStartUp(const TableState& ts);

}  // namespace holdem
