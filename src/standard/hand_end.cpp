#include "standard/hand_end.h"

#include <string>

#include "eval/hand_score.h"
#include "flow/hand.h"
#include "standard/pots.h"
#include "standard/strong_choice.h"

namespace holdem::standard {

namespace {

constexpr std::string_view kMatchEndCaption = "Game over";

bool opponentHasChips(const TableState& ts) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
    if (ts.cash[seat] > 0) return true;
  return false;
}

void finishHand(StandardTable& st, Desktop& desktop) {
  observeFinishedHand(st);
  st.handRuns = false;
  st.toAct = kNobody;
  st.owesAction.fill(0);
  st.table.toCall = 0;
  offerDealOnly(st.table);
  report(desktop, st.table, EventKind::HandEnded);
  endMatchIfOver(st, desktop);
}

}  // namespace

bool endMatchIfOver(StandardTable& st, Desktop& desktop) {
  TableState& ts = st.table;
  const std::int64_t target = std::int64_t{ts.initialCash} + ts.untilMargin;
  bool over = false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (ts.cash[seat] < target) continue;
    desktop.message(seat == You ? std::string("You win!") : std::string(kSeatNames[seat]) + " wins",
                    kMatchEndCaption);
    over = true;
  }
  if (!over && (ts.cash[You] <= 0 || !opponentHasChips(ts))) {
    desktop.message(ts.cash[You] <= 0 ? "You lose!" : "You win!", kMatchEndCaption);
    over = true;
  }
  if (over) offerNothing(ts);
  return over;
}

void showdown(StandardTable& st, Desktop& desktop) {
  TableState& ts = st.table;
  ts.stage = Stage::Showdown;
  std::array<std::int32_t, kSeatCount> value{};
  std::array<bool, kSeatCount> inHand{};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    inHand[seat] = st.inHand[seat] == 1;
    if (!inHand[seat]) continue;
    const HandScore score = scoreStrength({ts.hole[seat][0], ts.hole[seat][1], ts.board[0],
                                           ts.board[1], ts.board[2], ts.board[3], ts.board[4]},
                                          Stage::Showdown);
    value[seat] = handValue(score);
    ts.status[seat] = {Status::Hand, score.strength, false};
  }
  const Pots pots = splitPots(st.handBet, inHand);
  st.pots = 0;
  ts.result = {Outcome::Showdown, {}};
  // A pot that one seat alone is eligible for is its uncalled bet coming back, not a win.
  for (int i = 0; i < pots.count; ++i) {
    int eligible = 0;
    for (bool e : pots.pot[i].eligible) eligible += e;
    if (eligible < 2) continue;
    ++st.pots;
    Pots one;
    one.pot[0] = pots.pot[i];
    one.count = 1;
    const auto share = payPots(one, value, (st.button + 1) % kSeatCount);
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (share[seat] > 0) ts.result.winners[seat] = ts.status[seat].highlighted = true;
  }
  drawTable(ts, desktop);
  st.won = payPots(pots, value, (st.button + 1) % kSeatCount);
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (st.won[seat] > 0)
      report(desktop, ts, EventKind::Win, seat, payToSeat(ts, seat, st.won[seat]));
  ts.potPaid = 1;
  finishHand(st, desktop);
}

void winUncontested(StandardTable& st, Desktop& desktop) {
  TableState& ts = st.table;
  const int winner = nextSeat(kNobody, [&st](int s) { return st.inHand[s] == 1; });
  st.won = {};
  st.won[winner] = ts.pot;
  st.pots = 1;
  ts.result = {winner == You ? Outcome::Uncontested : Outcome::Showdown, {}};
  if (winner != You) {
    ts.result.winners[winner] = true;
    ts.status[winner].highlighted = true;
  }
  report(desktop, ts, EventKind::Win, winner, payToSeat(ts, winner, ts.pot));
  ts.potPaid = 1;
  finishHand(st, desktop);
}

}  // namespace holdem::standard
