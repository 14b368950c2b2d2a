#include "standard/hand_end.h"

#include <algorithm>
#include <string>

#include "core/hand_steps.h"
#include "core/match_end.h"
#include "eval/hand_score.h"
#include "standard/pots.h"
#include "standard/standard_texts.h"
#include "standard/strong_choice.h"

namespace holdem::standard {

namespace {

bool opponentHasChips(const TableState& ts) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
    if (ts.cash[seat] > 0) return true;
  return false;
}

// What a seat put in beyond every other seat: no one called it, and it comes back.
std::int32_t uncalledBet(const StandardTable& st, int seat) {
  std::int32_t others = 0;
  for (int s = 0; s < kSeatCount; ++s)
    if (s != seat) others = std::max(others, st.handBet[s]);
  return std::max(st.handBet[seat] - others, 0);
}

// A pot only one seat could win: its uncalled bet comes back, and what folded seats put in
// beyond the others is that seat's win, a pot of its own that the result line names.
void addSingleSeatPot(StandardTable& st, const Pot& pot, HandEndedEvent& e) {
  const int seat = nextSeat(kNobody, [&pot](int s) { return pot.eligible[s]; });
  const std::int32_t back = std::min(pot.amount, uncalledBet(st, seat) - e.returned[seat]);
  e.returned[seat] += back;
  if (pot.amount == back) return;
  PotResult& won = e.pots[e.potCount++];
  won.amount = pot.amount - back;
  won.eligible = pot.eligible;
  won.won[seat] = won.amount;
  st.potWinners[st.potsWon++][seat] = true;
}

void finishHand(StandardTable& st, StandardOutputs out, HandEndedEvent& ended) {
  observeFinishedHand(st);
  st.table.phase = HandPhase::BetweenHands;
  st.toAct = kNobody;
  st.owesAction.fill(0);
  st.table.toCall = 0;
  offerDealOnly(st.table);
  ended.cash = st.table.cash;
  ended.resultLine = standardTexts(st).table.result;
  const std::int64_t target = matchTarget(st.table);
  ended.targetReached = std::any_of(ended.cash.begin(), ended.cash.end(),
                                    [target](std::int32_t cash) { return cash >= target; });
  out.events.publish(ended);
  endMatchIfOver(st, out);
}

}  // namespace

bool endMatchIfOver(StandardTable& st, StandardOutputs out) {
  TableState& ts = st.table;
  const std::int64_t target = matchTarget(ts);
  bool over = false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (ts.cash[seat] < target) continue;
    tell(st, out, kMatchWonMessages[seat], kMatchOverCaption);
    over = true;
  }
  if (!over) return endMatchIfNoHand(st, out);
  ts.phase = HandPhase::MatchOver;
  offerNothing(ts);
  return true;
}

bool endMatchIfNoHand(StandardTable& st, StandardOutputs out) {
  TableState& ts = st.table;
  if (ts.cash[You] > 0 && opponentHasChips(ts)) return false;
  tell(st, out, ts.cash[You] <= 0 ? kUserLosesMatch : kMatchWonMessages[You], kMatchOverCaption);
  ts.phase = HandPhase::MatchOver;
  offerNothing(ts);
  return true;
}

void showdown(StandardTable& st, StandardOutputs out) {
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
  st.potsWon = 0;
  st.potWinners = {};
  ts.result = {Outcome::Showdown, {}};
  HandEndedEvent ended;
  ended.ending = HandEnding::Showdown;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    ended.shown[seat] = inHand[seat];
    ended.strength[seat] = inHand[seat] ? ts.status[seat].handStrength : 0;
  }
  // A pot that one seat alone is eligible for is its uncalled bet coming back, not a win.
  for (int i = 0; i < pots.count; ++i) {
    int eligible = 0;
    for (bool e : pots.pot[i].eligible) eligible += e;
    if (eligible < 2) {
      addSingleSeatPot(st, pots.pot[i], ended);
      continue;
    }
    ++st.pots;
    Pots one;
    one.pot[0] = pots.pot[i];
    one.count = 1;
    const auto share = payPots(one, value, (st.button + 1) % kSeatCount);
    const int named = st.potsWon++;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      st.potWinners[named][seat] = share[seat] > 0;
      if (share[seat] > 0) ts.result.winners[seat] = ts.status[seat].highlighted = true;
    }
    ended.pots[ended.potCount++] = {pots.pot[i].amount, pots.pot[i].eligible, share};
  }
  drawTable(ts, out.view);
  st.won = payPots(pots, value, (st.button + 1) % kSeatCount);
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (st.won[seat] > 0) payToSeat(ts, seat, st.won[seat]);
  ts.potPaid = 1;
  finishHand(st, out, ended);
}

void winUncontested(StandardTable& st, StandardOutputs out) {
  TableState& ts = st.table;
  const int winner = nextSeat(kNobody, [&st](int s) { return st.inHand[s] == 1; });
  HandEndedEvent ended;
  ended.ending = HandEnding::Uncontested;
  // The winner takes from each seat only as much as it put in itself (a short all-in blind
  // wins only what it matched); the rest goes back to the seat that put it in.
  st.won = {};
  std::int32_t handedBack = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (seat == winner) continue;
    const std::int32_t back = std::max(st.handBet[seat] - st.handBet[winner], 0);
    ended.returned[seat] = st.won[seat] = back;
    handedBack += back;
  }
  st.won[winner] = ts.pot - handedBack;
  st.pots = 1;
  st.potsWon = 0;
  ts.result = {winner == You ? Outcome::Uncontested : Outcome::Showdown, {}};
  if (winner != You) {
    ts.result.winners[winner] = true;
    ts.status[winner].highlighted = true;
  }
  ended.returned[winner] = uncalledBet(st, winner);
  PotResult& pot = ended.pots[ended.potCount++];
  pot.amount = st.won[winner] - ended.returned[winner];
  pot.eligible[winner] = true;
  pot.won[winner] = pot.amount;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (st.won[seat] > 0) payToSeat(ts, seat, st.won[seat]);
  ts.potPaid = 1;
  finishHand(st, out, ended);
}

}  // namespace holdem::standard
