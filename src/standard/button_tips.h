#pragma once
// The tooltips of Check/Call and Bet/Raise under the standard rules: what the click puts in
// ("Call 2", "Bet 4", "Raise to 8", "All-in 3"), worked out on a copy of the table.
#include "present/button_tips.h"
#include "standard/standard_table.h"

namespace holdem::standard {

ButtonTips standardButtonTips(const StandardTable& st);

}  // namespace holdem::standard
