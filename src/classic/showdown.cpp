#include "classic/showdown.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "classic/hand.h"
#include "core/match_end.h"
#include "eval/hand_score.h"
#include "table/money.h"

namespace holdem {
namespace {

using SeatSet = std::array<bool, kSeatCount>;

// The active seats take part; when there is none, every seat still in this hand does.
SeatSet participants(const TableState& ts) {
  SeatSet part{};
  bool any = false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    part[seat] = isActive(ts, seat);
    any = any || part[seat];
  }
  if (!any)
    for (int seat = 0; seat < kSeatCount; ++seat)
      part[seat] = ts.folded[seat] == 0 && ts.sitsOut[seat] == 0;
  return part;
}

HandScore scoreOfSeat(const TableState& ts, int seat) {
  const SevenCards cards{ts.hole[seat][0], ts.hole[seat][1], ts.board[0], ts.board[1],
                         ts.board[2],      ts.board[3],      ts.board[4]};
  return scoreStrength(cards, ts.stage);
}

// Every seat taking part shows the name of its hand; the others keep their status. The hand is
// not shown when the user has folded to a single opponent.
void nameHands(TableState& ts, const SeatSet& part,
               const std::array<HandScore, kSeatCount>& score) {
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (part[seat]) ts.status[seat] = {Status::Hand, score[seat].strength, false};
  if (ts.uncontested == 1)
    for (auto& s : ts.status) s.status = Status::Blank;
}

// The seats taking part whose hand value is the best of them.
SeatSet findWinners(const SeatSet& part, const std::array<HandScore, kSeatCount>& score) {
  bool any = false;
  std::int32_t best = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!part[seat]) continue;
    if (!any || handValue(score[seat]) > best) best = handValue(score[seat]);
    any = true;
  }
  SeatSet winner{};
  for (int seat = 0; seat < kSeatCount; ++seat)
    winner[seat] = part[seat] && handValue(score[seat]) == best;
  return winner;
}

int countOf(const SeatSet& seats) {
  int n = 0;
  for (bool in : seats) n += in;
  return n;
}

// The winners are marked and named in the result line; with no winner the line stays.
void writeResultLine(TableState& ts, const SeatSet& winner) {
  if (countOf(winner) == 0) return;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (winner[seat]) ts.status[seat].highlighted = true;
  ts.result = {Outcome::Showdown, winner};
}

// Each winner gets pot / winners; what is left goes one unit at a time to the winners in ring
// order from the small blind, so that no money is lost.
void payPot(TableState& ts, ClassicContext play, const SeatSet& winner) {
  const int winners = countOf(winner);
  const std::int32_t share = ts.pot / winners;
  std::int32_t remainder = ts.pot % winners;
  std::array<std::int32_t, kSeatCount> paid{};
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (winner[seat]) paid[seat] = share;
  const int first = smallBlindSeatOf(ts.blindSeat);
  for (int i = 0; i < kSeatCount && remainder > 0; ++i) {
    const int seat = (first + i) % kSeatCount;
    if (!winner[seat]) continue;
    ++paid[seat];
    --remainder;
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!winner[seat]) continue;
    report(play, ts, EventKind::Win, seat, payToSeat(ts, seat, paid[seat]));
  }
}

// Every seat at or above the target ends the match, in seat order. A second showdown in the
// same action finds the same cash: it keeps Deal disabled but does not show the boxes again.
void tellMatchEnd(TableState& ts, ClassicContext play, bool firstRun) {
  const std::int64_t target = matchTarget(ts);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (ts.cash[seat] < target) continue;
    if (firstRun) play.view.message(kMatchWonMessages[seat], kMatchOverCaption);
    enterPhase(ts, HandPhase::MatchOver);
  }
}

}  // namespace

void showdown(TableState& ts, ClassicContext play) {
  setAllHighlights(ts, false);
  std::array<HandScore, kSeatCount> score;
  for (int seat = 0; seat < kSeatCount; ++seat) score[seat] = scoreOfSeat(ts, seat);
  drawTable(ts, play.view);  // also marks the hand uncontested, which the naming reads

  const SeatSet part = participants(ts);
  nameHands(ts, part, score);
  const SeatSet winner = findWinners(part, score);
  writeResultLine(ts, winner);

  // The pot is settled by the action's first showdown: paid once, and not at all when the user
  // has taken it uncontested.
  const bool firstRun = ts.potPaid == 0;
  if (firstRun) {
    ts.potPaid = 1;
    if (!ts.potTakenUncontested && countOf(winner) > 0) payPot(ts, play, winner);
  }
  enterPhase(ts, HandPhase::BetweenHands);
  if (firstRun && !ts.potTakenUncontested) report(play, ts, EventKind::HandEnded);
  tellMatchEnd(ts, play, firstRun);
}

void userWinsUncontested(TableState& ts, ClassicContext play) {
  enterPhase(ts, HandPhase::BetweenHands);
  ts.potTakenUncontested = 1;
  ts.result = {Outcome::Uncontested, {}};
  report(play, ts, EventKind::Win, You, payToSeat(ts, You, ts.pot));
  report(play, ts, EventKind::HandEnded);
}

}  // namespace holdem
