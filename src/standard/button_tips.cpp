#include "standard/button_tips.h"

#include <string>

#include "headless_desktop.h"
#include "standard/betting.h"

namespace holdem::standard {
namespace {

// The user's own action alone, on a copy: the game itself, its generator included, is untouched.
template <typename Action>
StandardTable afterUserAction(const StandardTable& st, Action action) {
  StandardTable copy = st;
  HeadlessDesktop nowhere;
  EventHub nobody;
  ShownPicture unshown;
  action(copy, StandardOutputs{nowhere, nobody, unshown}, You);
  return copy;
}

}  // namespace

ButtonTips standardButtonTips(const StandardTable& st) {
  const UserActions& offered = st.table.actions;
  const std::int32_t cash = st.table.cash[You];
  ButtonTips tips;
  if (!offered.checkOrCall) {
    tips.checkOrCall = "Check, or call the bet";
  } else {
    const StandardTable called = afterUserAction(st, checkOrCall);
    const std::int32_t call = cash - called.table.cash[You];
    if (call == 0)
      tips.checkOrCall = "Check";
    else
      tips.checkOrCall = (called.table.cash[You] == 0 ? "All-in " : "Call ") + std::to_string(call);
  }
  if (!offered.raise) {
    tips.raise = "Bet or raise";
  } else {
    const StandardTable raised = afterUserAction(st, betOrRaise);
    if (raised.table.cash[You] == 0)
      tips.raise = "All-in " + std::to_string(cash - raised.table.cash[You]);
    else
      tips.raise = (st.bets == 0 ? "Bet " : "Raise to ") + std::to_string(raised.roundBet[You]);
  }
  return tips;
}

}  // namespace holdem::standard
