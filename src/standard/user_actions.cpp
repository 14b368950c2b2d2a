#include "core/hand_steps.h"
#include "standard/betting.h"
#include "standard/standard_game.h"
#include "table/money.h"

namespace holdem::standard {

namespace {

// Only on the user's turn; the window and the driver offer the buttons only then.
bool usersTurn(const StandardTable& st) { return handRuns(st) && st.toAct == You; }

// The opponents judge the user loose or tight by the chips the user puts in, as in the classic
// game.
void noteChips(StandardTable& st, std::int32_t before) {
  noteUserBet(st.table, subMoney(before, st.table.cash[You]));
}

void beforeUserAction(StandardTable& st) {
  st.table.potPaid = 0;
  setAllHighlights(st.table, false);
  offerDealOnly(st.table);
}

}  // namespace

void userCheckOrCall(StandardTable& st, StandardOutputs out) {
  if (!usersTurn(st)) return;
  beforeUserAction(st);
  const std::int32_t before = st.table.cash[You];
  checkOrCall(st, out, You);
  noteChips(st, before);
  st.toAct = You;
  runBetting(st, out);
}

void userBetOrRaise(StandardTable& st, StandardOutputs out) {
  if (!usersTurn(st) || !mayBetOrRaise(st, You)) return;
  beforeUserAction(st);
  const std::int32_t before = st.table.cash[You];
  betOrRaise(st, out, You);
  noteChips(st, before);
  st.toAct = You;
  runBetting(st, out);
}

void userFold(StandardTable& st, StandardOutputs out) {
  if (!usersTurn(st)) return;
  beforeUserAction(st);
  fold(st, out, You);
  st.toAct = You;
  runBetting(st, out);
}

}  // namespace holdem::standard
