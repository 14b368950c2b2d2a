#include "classic/deal.h"

#include <array>

#include "classic/hand.h"
#include "classic/opponent_turns.h"
#include "core/match_end.h"
#include "settings/ini_keys.h"
#include "table/deck.h"
#include "table/money.h"

namespace holdem {

namespace {

bool allOpponentsBroke(const TableState& ts) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
    if (ts.cash[seat] > 0) return false;
  return true;
}

// A blind seat with cash above 0 posts its blind, whatever it leaves; the pot already holds it.
void postBlind(TableState& ts, ClassicContext play, int seat, Status status, std::int32_t blind) {
  setStatus(ts, seat, status);
  const std::int32_t before = ts.cash[seat];
  if (ts.cash[seat] > 0) ts.cash[seat] = subMoney(ts.cash[seat], blind);
  const std::int32_t paid = subMoney(before, ts.cash[seat]);
  report(play, ts,
         status == Status::SmallBlind ? EventKind::PostSmallBlind : EventKind::PostBigBlind, seat,
         paid);
}

}  // namespace

void dealNextHand(TableState& ts, ClassicContext play, SettingsStore& settings,
                  std::optional<AiLevel> level) {
  beginDeal(ts, play.view, settings, level);
  setStatus(ts, You, Status::Blank);
  // The match is over: the user's cash is tested first.
  if (ts.cash[You] <= 0 || allOpponentsBroke(ts)) {
    play.view.message(ts.cash[You] <= 0 ? kUserLosesMatch : kMatchWonMessages[You],
                      kMatchOverCaption);
    enterPhase(ts, HandPhase::MatchOver);
    return;
  }
  clearHandFlags(ts);
  ts.result = {};
  enterPhase(ts, HandPhase::HandRuns);
  ts.stage = Stage::PreFlop;
  ts.blindSeat = nextBigBlind(ts.blindSeat);
  ts.stageSeat = ts.blindSeat;
  dealHand(ts, play, ts.blindSeat);
}

void dealHand(TableState& ts, ClassicContext play, PositionCode bigBlind) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) setStatus(ts, seat, Status::Blank);
  ts.smallBlind = ts.smallBet / 2;
  ts.bigBlind = ts.smallBet;
  ts.toCall = ts.smallBet;
  // Opponents without cash are out of this hand; the showdown needs to know who was dealt in.
  // The user is always dealt in: a user without cash plays on, below zero if need be.
  ts.sitsOut[You] = 0;
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
    ts.sitsOut[seat] = ts.cash[seat] <= 0 ? 1 : 0;
    ts.outCount += ts.sitsOut[seat];
  }
  // The pot holds both blinds whether or not the blind seats can pay them.
  ts.pot = addMoney(ts.smallBlind, ts.bigBlind);
  shuffleAndDeal(ts);
  drawTable(ts, play.view);
  ts.actions.caption = CheckOrCall::Call;
  ts.actions.raise = true;
  report(play, ts, EventKind::HandStarted);

  const int smallBlindSeat = smallBlindSeatOf(bigBlind);
  const int bigBlindSeat = seatOfPositionCode(bigBlind);
  postBlind(ts, play, smallBlindSeat, Status::SmallBlind, ts.smallBlind);
  postBlind(ts, play, bigBlindSeat, Status::BigBlind, ts.bigBlind);
  if (bigBlindSeat != You) ts.lastRaiser[bigBlindSeat] = 1;

  // The seats after the big blind answer it, then take their turns until one raises.
  answerBet(ts, play, bigBlindSeat + 1, kLastOpponent);
  for (int seat = bigBlindSeat + 1; seat <= kLastOpponent; ++seat) {
    takeTurn(ts, play, seat);
    if (ts.lastRaiser[seat] == 1) break;
  }
}

}  // namespace holdem
