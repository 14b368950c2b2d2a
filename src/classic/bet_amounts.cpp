#include "classic/bet_amounts.h"

#include <string>

#include "classic/user_actions.h"
#include "headless_desktop.h"
#include "table/seats.h"

namespace holdem {
namespace {

// Takes the chips of the user's own action: its first call or raise (a check pays none).
class PaymentWatch : public GameListener {
public:
  void onGameEvent(const GameEvent& event, const TableState&) override {
    if (answered_ || event.seat != You) return;
    if (event.kind != EventKind::Call && event.kind != EventKind::Raise &&
        event.kind != EventKind::Check)
      return;
    answered_ = true;
    paid = event.amount;
  }
  std::int32_t paid = 0;

private:
  bool answered_ = false;
};

// The chips the user's action pays, read from what the game reports; the pot a showdown may then
// pay back is not counted.
template <typename Action>
std::int32_t paidByUser(const TableState& ts, Action action) {
  TableState copy = ts;
  HeadlessDesktop nowhere;
  PaymentWatch watch;
  action(copy, ClassicContext{nowhere, watch});
  return watch.paid;
}

}  // namespace

BetAmounts userBetAmounts(const TableState& ts) {
  BetAmounts amounts;
  if (ts.actions.checkOrCall)
    amounts.checkOrCall =
        paidByUser(ts, [](TableState& t, ClassicContext play) { userCheckOrCall(t, play); });
  if (ts.actions.raise)
    amounts.raise = paidByUser(ts, [](TableState& t, ClassicContext play) { userRaise(t, play); });
  return amounts;
}

ButtonTips classicButtonTips(const TableState& ts) {
  const BetAmounts amounts = userBetAmounts(ts);
  ButtonTips tips;
  if (!ts.actions.checkOrCall)
    tips.checkOrCall = "Check, or call the bet";
  else if (amounts.checkOrCall == 0)
    tips.checkOrCall = "Check";
  else
    tips.checkOrCall = "Call " + std::to_string(amounts.checkOrCall);
  tips.raise = ts.actions.raise ? "Raise " + std::to_string(amounts.raise) : "Raise";
  return tips;
}

}  // namespace holdem
