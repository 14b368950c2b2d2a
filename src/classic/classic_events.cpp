#include "classic/classic_events.h"

#include <algorithm>

#include "classic/deal.h"
#include "core/hand_steps.h"
#include "present/table_texts.h"
#include "table/table_state.h"

namespace holdem {

namespace {

// The action a classic event reports, if it is one.
std::optional<ActionKind> actionKindOf(EventKind kind) {
  switch (kind) {
    case EventKind::Check:
      return ActionKind::Check;
    case EventKind::Call:
      return ActionKind::Call;
    case EventKind::Raise:
      return ActionKind::Raise;
    case EventKind::Fold:
      return ActionKind::Fold;
    default:
      return std::nullopt;
  }
}

std::optional<Stage> streetOf(EventKind kind) {
  switch (kind) {
    case EventKind::Flop:
      return Stage::Flop;
    case EventKind::Turn:
      return Stage::Turn;
    case EventKind::River:
      return Stage::River;
    default:
      return std::nullopt;
  }
}

// A payment that took the seat from chips to none (or below: the classic game lets a seat's cash
// go under zero); such a seat acts no more in the hand.
bool leftWithoutChips(const TableState& ts, int seat, std::int32_t paid) {
  return paid > 0 && ts.cash[seat] <= 0 && std::int64_t{ts.cash[seat]} + paid > 0;
}

}  // namespace

void ClassicEvents::onGameEvent(const GameEvent& event, const TableState& ts) {
  switch (event.kind) {
    case EventKind::MatchStarted:
      abandonHand();
      events_.publish(MatchStartedEvent{RuleSet::Classic, ts.initialCash});
      break;
    case EventKind::HandStarted:
      abandonHand();
      startHand(ts);
      break;
    case EventKind::PostSmallBlind:
    case EventKind::PostBigBlind:
      postBlind(event, ts);
      break;
    case EventKind::Win:
      if (handOpen_) won_[event.seat] += event.amount;
      break;
    case EventKind::HandEnded:
      if (handOpen_) endHand(ts);
      break;
    case EventKind::Adjust:
      events_.publish(CashAdjustedEvent{event.seat, event.amount});
      break;
    case EventKind::CardsDealt:
      events_.publish(CardsDealtEvent{ts.hole, ts.board});
      break;
    default:
      // The stages and turns after a hand has ended (the user took the pot uncontested) belong
      // to no hand.
      if (!handOpen_) break;
      if (const auto kind = actionKindOf(event.kind))
        events_.publish(ActionEvent{event.seat, *kind, event.amount,
                                    leftWithoutChips(ts, event.seat, event.amount)});
      else if (const auto street = streetOf(event.kind))
        events_.publish(StreetEvent{*street});
      break;
  }
  lastCash_ = ts.cash;
}

void ClassicEvents::startHand(const TableState& ts) {
  HandStartedEvent& e = starting_.emplace(handStartOf(ts, RuleSet::Classic));
  // The classic blinds move one seat on each hand, whoever has chips: the button sits before
  // the small blind.
  e.smallBlindSeat = smallBlindSeatOf(ts.blindSeat);
  e.bigBlindSeat = seatOfPositionCode(ts.blindSeat);
  e.button = (e.smallBlindSeat + kSeatCount - 1) % kSeatCount;
  e.cash = ts.cash;
  for (int seat = 0; seat < kSeatCount; ++seat) e.dealtIn[seat] = ts.sitsOut[seat] == 0;
}

void ClassicEvents::postBlind(const GameEvent& event, const TableState& ts) {
  if (!starting_) return;
  HandStartedEvent& e = *starting_;
  const bool allIn = leftWithoutChips(ts, event.seat, event.amount);
  if (event.kind == EventKind::PostSmallBlind) {
    e.smallBlindPosted = event.amount;
    e.smallBlindAllIn = allIn;
    return;
  }
  e.bigBlindPosted = event.amount;
  e.bigBlindAllIn = allIn;
  handOpen_ = true;
  won_ = {};
  events_.publish(*starting_);
  starting_.reset();
}

void ClassicEvents::endHand(const TableState& ts) {
  HandEndedEvent e;
  // Every opponent folded to the user, or the user folded to a single opponent: no hand is shown.
  const bool uncontested = ts.result.outcome == Outcome::Uncontested || ts.uncontested == 1;
  e.ending = uncontested ? HandEnding::Uncontested : HandEnding::Showdown;
  // The classic game has one pot: both blinds whether or not they were paid, and every bet.
  PotResult& pot = e.pots[0];
  e.potCount = 1;
  pot.amount = ts.pot;
  pot.won = won_;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const bool named = ts.status[seat].status == Status::Hand;
    e.shown[seat] = !uncontested && named;
    e.strength[seat] = e.shown[seat] ? ts.status[seat].handStrength : 0;
    // Only the seats that take part in the showdown can win; uncontested, the one left.
    pot.eligible[seat] = uncontested ? won_[seat] > 0 || ts.result.winners[seat] : named;
  }
  e.cash = ts.cash;
  e.resultLine = resultLine(ts.result);
  // A showdown ends the match when a seat has reached the target; the user's uncontested win
  // never does.
  const std::int64_t target = matchTarget(ts);
  e.targetReached = ts.result.outcome != Outcome::Uncontested &&
                    std::any_of(ts.cash.begin(), ts.cash.end(),
                                [target](std::int32_t cash) { return cash >= target; });
  handOpen_ = false;
  events_.publish(e);
}

void ClassicEvents::abandonHand() {
  starting_.reset();
  if (!handOpen_) return;
  HandEndedEvent e;
  e.ending = HandEnding::Abandoned;
  e.cash = lastCash_;
  handOpen_ = false;
  events_.publish(e);
}

}  // namespace holdem
