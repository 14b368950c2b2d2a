#include "standard/betting.h"

#include <algorithm>

#include "core/hand_steps.h"
#include "standard/hand_end.h"
#include "standard/opponent_choice.h"
#include "standard/strong_choice.h"

namespace holdem::standard {

namespace {

bool anyoneOwes(const StandardTable& st) {
  return std::any_of(st.owesAction.begin(), st.owesAction.end(), [](Flag f) { return f == 1; });
}

int nextToAct(const StandardTable& st, int after) {
  return nextSeat(after, [&st](int s) { return st.owesAction[s] == 1; });
}

SeatAction actionOf(const StandardTable& st, int seat, SeatAction action) {
  return st.table.cash[seat] == 0 ? SeatAction::AllIn : action;
}

// Tells the action in words of no rule set: a payment that used up the seat's chips is all-in.
void reportAction(const StandardTable& st, StandardOutputs out, int seat, ActionKind kind,
                  std::int32_t paid) {
  out.events.publish(ActionEvent{seat, kind, paid, paid > 0 && st.table.cash[seat] == 0});
}

// The bets of the round are in the pot: the next street is dealt and its round opened.
void dealNextStreet(StandardTable& st, StandardOutputs out) {
  TableState& ts = st.table;
  st.roundBet.fill(0);
  st.currentBet = st.fullBet = 0;
  st.bets = 0;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (inPlay(st, seat)) st.action[seat] = SeatAction::None;
  ts.stage = nextStage(ts.stage);
  drawTable(ts, out.view);
  out.events.publish(StreetEvent{ts.stage});
  openRound(st);
  st.toAct = nextToAct(st, st.button);
}

void offerUserTurn(StandardTable& st) {
  TableState& ts = st.table;
  ts.toCall = std::min(owed(st, You), ts.cash[You]);
  offerHandActions(ts);
  ts.actions.raise = mayBetOrRaise(st, You);
  ts.actions.caption = owed(st, You) > 0 ? CheckOrCall::Call : CheckOrCall::Check;
}

// A bet or raise the cap does not allow is a call.
void opponentActs(StandardTable& st, StandardOutputs out, int seat) {
  const Decider decider = st.decide             ? st.decide
                          : st.strongSeat[seat] ? strongChoice
                                                : opponentChoice;
  Choice choice = decider(st, seat);
  if (choice == Choice::BetOrRaise && !mayBetOrRaise(st, seat)) choice = Choice::CheckOrCall;
  switch (choice) {
    case Choice::Fold:
      return fold(st, out, seat);
    case Choice::CheckOrCall:
      return checkOrCall(st, out, seat);
    case Choice::BetOrRaise:
      return betOrRaise(st, out, seat);
  }
}

}  // namespace

std::int32_t putIn(StandardTable& st, int seat, std::int32_t amount) {
  const std::int32_t paid = std::clamp(amount, 0, std::max(st.table.cash[seat], 0));
  payFromSeat(st.table, seat, paid);
  if (st.table.cash[seat] == 0) st.table.wentAllIn[seat] = 1;
  st.roundBet[seat] += paid;
  st.handBet[seat] += paid;
  return paid;
}

void openRound(StandardTable& st) {
  const bool betting = seatsInPlay(st) >= 2;
  // Two players heads-up may raise each other without limit; more keep to the cap.
  st.raisesCapped = seatsInHand(st) > 2;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    st.owesAction[seat] = inPlay(st, seat) && (betting || owed(st, seat) > 0) ? 1 : 0;
    st.mayRaise[seat] = 1;
  }
}

void checkOrCall(StandardTable& st, StandardOutputs out, int seat) {
  const std::int32_t toMatch = owed(st, seat);
  st.owesAction[seat] = 0;
  st.mayRaise[seat] = 0;
  if (toMatch == 0) {
    st.action[seat] = SeatAction::Check;
    logPublicAction(st, seat, strong::Move::Check, 0);
    reportAction(st, out, seat, ActionKind::Check, 0);
    return;
  }
  const std::int32_t paid = putIn(st, seat, toMatch);
  st.action[seat] = actionOf(st, seat, SeatAction::Call);
  logPublicAction(st, seat, strong::Move::Call, paid);
  reportAction(st, out, seat, ActionKind::Call, paid);
}

void betOrRaise(StandardTable& st, StandardOutputs out, int seat) {
  const std::int32_t bet = betOfRound(st);
  const bool opening = st.bets == 0;
  // After a short all-in the raise completes the bet: it goes to a bet above the last full one.
  const std::int32_t paid = putIn(st, seat, st.fullBet + bet - st.roundBet[seat]);
  const std::int32_t increase = st.roundBet[seat] - st.currentBet;
  st.action[seat] = actionOf(st, seat, opening ? SeatAction::Bet : SeatAction::Raise);
  st.owesAction[seat] = 0;
  st.mayRaise[seat] = 0;
  if (increase > 0) {
    st.currentBet = st.roundBet[seat];
    // Raises that reach half a bet or more above the last full bet (an all-in, or short all-ins
    // together) count as a full raise and open the raising again; less is only matched.
    const bool full = 2 * (std::int64_t{st.currentBet} - st.fullBet) >= bet;
    if (full) {
      ++st.bets;
      st.fullBet = st.currentBet;
    }
    for (int s = 0; s < kSeatCount; ++s) {
      if (s == seat || !inPlay(st, s)) continue;
      st.owesAction[s] = 1;
      if (full) st.mayRaise[s] = 1;
    }
  }
  logPublicAction(st, seat, strong::Move::BetOrRaise, paid);
  reportAction(st, out, seat, ActionKind::Raise, paid);
}

void fold(StandardTable& st, StandardOutputs out, int seat) {
  TableState& ts = st.table;
  out.view.clearCardArea(ts, cardAreaOf(seat));
  st.inHand[seat] = 0;
  st.owesAction[seat] = 0;
  st.action[seat] = SeatAction::Fold;
  ts.folded[seat] = 1;
  ++ts.outCount;
  setStatus(ts, seat, seat == You ? Status::YouFold : Status::Folds);
  logPublicAction(st, seat, strong::Move::Fold, 0);
  reportAction(st, out, seat, ActionKind::Fold, 0);
}

void runBetting(StandardTable& st, StandardOutputs out) {
  for (;;) {
    if (seatsInHand(st) == 1) return winUncontested(st, out);
    if (!anyoneOwes(st)) {
      if (st.table.stage == Stage::River) return showdown(st, out);
      dealNextStreet(st, out);
      continue;
    }
    if (st.toAct == kNobody || st.owesAction[st.toAct] == 0) st.toAct = nextToAct(st, st.toAct);
    // A seat that has matched every bet, with nobody left who could answer a raise, has nothing
    // to decide: the betting is closed for it.
    if (owed(st, st.toAct) == 0 && !anotherCouldAnswer(st, st.toAct)) {
      st.owesAction[st.toAct] = 0;
      continue;
    }
    if (st.toAct == You) return offerUserTurn(st);
    const int seat = st.toAct;
    opponentActs(st, out, seat);
    st.toAct = nextToAct(st, seat);
  }
}

}  // namespace holdem::standard
