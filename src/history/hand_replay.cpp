#include "history/hand_replay.h"

#include "history/event_words.h"
#include "table/money.h"

namespace holdem::history {
namespace {

TableState dealtTable(const HandRecord& h, std::int32_t background, std::int32_t cardBack) {
  TableState ts;
  ts.cash = h.startCash;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    ts.sitsOut[seat] = h.sitsOut[seat] ? 1 : 0;
    ts.folded[seat] = ts.sitsOut[seat];
  }
  ts.hole = h.hole;
  ts.board = h.board;
  ts.stage = Stage::PreFlop;
  ts.blindSeat = positionCodeOf(h.bigBlindSeat);
  ts.smallBlind = h.smallBlind;
  ts.bigBlind = h.bigBlind;
  ts.smallBet = h.smallBet;
  ts.bigBet = h.bigBet;
  ts.pot = addMoney(h.smallBlind, h.bigBlind);
  ts.backgroundIndex = background;
  ts.cardBackImage = cardBack;
  return ts;
}

// The showdown as the user saw it: the seats shown name their hands.
void showDown(TableState& ts, const HandRecord& h) {
  ts.stage = Stage::Showdown;
  ts.uncontested = h.end == HandEnd::Uncontested ? 1 : 0;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (h.shown[seat]) ts.status[seat] = {Status::Hand, h.strength[seat], false};
}

void apply(TableState& ts, const HandRecord& h, const HandAction& a) {
  const auto seat = static_cast<std::size_t>(a.seat);
  switch (a.kind) {
    case EventKind::PostSmallBlind:
      ts.cash[seat] = subMoney(ts.cash[seat], a.amount);
      setStatus(ts, a.seat, Status::SmallBlind);
      break;
    case EventKind::PostBigBlind:
      ts.cash[seat] = subMoney(ts.cash[seat], a.amount);
      setStatus(ts, a.seat, Status::BigBlind);
      break;
    case EventKind::Call:
      ts.cash[seat] = subMoney(ts.cash[seat], a.amount);
      ts.pot = addMoney(ts.pot, a.amount);
      setStatus(ts, a.seat, Status::Calls);
      break;
    case EventKind::Raise:
      ts.cash[seat] = subMoney(ts.cash[seat], a.amount);
      ts.pot = addMoney(ts.pot, a.amount);
      ts.status[seat] = {Status::Raises, 0, true};
      break;
    case EventKind::Check:
      setStatus(ts, a.seat, Status::Check);
      break;
    case EventKind::Fold:
      ts.folded[seat] = 1;
      setStatus(ts, a.seat, a.seat == You ? Status::YouFold : Status::Folds);
      if (a.seat == You) showDown(ts, h);
      break;
    case EventKind::Flop:
    case EventKind::Turn:
    case EventKind::River:
      ts.stage = a.kind == EventKind::Flop   ? Stage::Flop
                 : a.kind == EventKind::Turn ? Stage::Turn
                                             : Stage::River;
      for (int s = 0; s < kSeatCount; ++s)
        if (ts.folded[s] == 0) setStatus(ts, s, Status::Blank);
      break;
    case EventKind::Win:
      if (h.end == HandEnd::Showdown) showDown(ts, h);
      ts.cash[seat] = addMoney(ts.cash[seat], a.amount);
      ts.status[seat].highlighted = true;
      break;
    case EventKind::Adjust:
      ts.cash[seat] = a.amount;
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<ReplayStep> replaySteps(const HandRecord& h, std::int32_t background,
                                    std::int32_t cardBack) {
  std::vector<ReplayStep> steps;
  TableState ts = dealtTable(h, background, cardBack);
  steps.push_back({-1, "Hand #" + std::to_string(h.id) + " dealt", ts});
  for (std::size_t i = 0; i < h.actions.size(); ++i) {
    const HandAction& a = h.actions[i];
    apply(ts, h, a);
    const auto words = eventWords(GameEvent{a.kind, a.seat, a.amount}, ts);
    steps.push_back({static_cast<int>(i), words.value_or(""), ts});
  }
  // A showdown with nobody paid still shows the hands.
  if (h.end == HandEnd::Showdown && steps.back().table.stage != Stage::Showdown) {
    showDown(ts, h);
    steps.push_back({-1, "Showdown", ts});
  }
  return steps;
}

}  // namespace holdem::history
