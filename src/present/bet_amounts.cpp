#include "present/bet_amounts.h"

#include "flow/bet_amounts.h"

namespace holdem {

ButtonTips classicButtonTips(const TableState& ts) {
  const BetAmounts amounts = userBetAmounts(ts);
  const std::string callKeys(kCallKeys);
  ButtonTips tips;
  if (!ts.actions.checkOrCall)
    tips.checkOrCall = "Check, or call the bet" + callKeys;
  else if (amounts.checkOrCall == 0)
    tips.checkOrCall = "Check" + callKeys;
  else
    tips.checkOrCall = "Call " + std::to_string(amounts.checkOrCall) + callKeys;
  tips.raise = ts.actions.raise ? "Raise " + std::to_string(amounts.raise) + std::string(kRaiseKeys)
                                : "Raise" + std::string(kRaiseKeys);
  return tips;
}

}  // namespace holdem
