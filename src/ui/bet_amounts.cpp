#include "ui/bet_amounts.h"

#include "desktop.h"
#include "events.h"
#include "flow/user_actions.h"
#include "standard/betting.h"
#include "table/seats.h"

namespace holdem::ui {
namespace {

class SilentDesktop : public Desktop {
public:
  void drawTable(const TableState&) override {}
  void redraw(const TableState&) override {}
  void clearCardArea(const TableState&, CardArea) override {}
  void message(std::string_view, std::string_view) override {}
  bool confirm(std::string_view, std::string_view) override { return false; }
  std::uint32_t now() override { return 0; }
  // The chips of the user's own action: its first call or raise (a check pays none).
  void report(const GameEvent& event, const TableState&) override {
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
  SilentDesktop silent;
  action(copy, silent);
  return silent.paid;
}

// The user's own standard action alone, on a copy: the chips it moves and the copy after it.
template <typename Action>
standard::StandardTable afterUserAction(const standard::StandardTable& st, Action action) {
  standard::StandardTable copy = st;
  SilentDesktop silent;
  action(copy, silent, You);
  return copy;
}

}  // namespace

BetAmounts userBetAmounts(const TableState& ts) {
  BetAmounts amounts;
  if (ts.actions.checkOrCall)
    amounts.checkOrCall = paidByUser(ts, [](TableState& t, Desktop& d) { userCheckOrCall(t, d); });
  if (ts.actions.raise)
    amounts.raise = paidByUser(ts, [](TableState& t, Desktop& d) { userRaise(t, d); });
  return amounts;
}

StandardBetAmounts userBetAmounts(const standard::StandardTable& st) {
  StandardBetAmounts amounts;
  const std::int32_t cash = st.table.cash[You];
  if (st.table.actions.checkOrCall) {
    const standard::StandardTable called = afterUserAction(st, standard::checkOrCall);
    amounts.call = cash - called.table.cash[You];
    amounts.callAllIn = amounts.call > 0 && called.table.cash[You] == 0;
  }
  if (st.table.actions.raise) {
    const standard::StandardTable raised = afterUserAction(st, standard::betOrRaise);
    amounts.raisePaid = cash - raised.table.cash[You];
    amounts.raiseTo = raised.roundBet[You];
    amounts.raiseAllIn = raised.table.cash[You] == 0;
  }
  return amounts;
}

}  // namespace holdem::ui
