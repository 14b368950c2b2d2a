#include "table/table_state.h"

#include "table/money.h"

namespace holdem {

std::int32_t payFromSeat(TableState& ts, int seat, std::int32_t amount) {
  const std::int32_t before = ts.cash[seat];
  ts.cash[seat] = subMoney(ts.cash[seat], amount);
  ts.pot = addMoney(ts.pot, amount);
  return subMoney(before, ts.cash[seat]);
}

std::int32_t payToSeat(TableState& ts, int seat, std::int32_t amount) {
  const std::int32_t before = ts.cash[seat];
  ts.cash[seat] = addMoney(ts.cash[seat], amount);
  return subMoney(ts.cash[seat], before);
}

void setStatus(TableState& ts, int seat, Status status) { ts.status[seat].status = status; }

void setAllHighlights(TableState& ts, bool highlighted) {
  for (auto& s : ts.status) s.highlighted = highlighted;
}

int waitingRaiser(const TableState& ts) {
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
    if (ts.lastRaiser[seat] == 1) return seat;
  return 0;
}

namespace {
bool isFlag(Flag f) { return f == 0 || f == 1; }
}  // namespace

bool stateIsOk(const TableState& ts) {
  if (ts.stage < Stage::PreFlop || ts.stage > Stage::Showdown) return false;
  if (ts.stageSeat < kRobotCode || ts.stageSeat > kUserCode) return false;
  if (ts.blindSeat < kRobotCode || ts.blindSeat > kUserCode) return false;
  if (ts.lastRaiser[You] != 0) return false;
  int raisers = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!isFlag(ts.folded[seat]) || !isFlag(ts.lastRaiser[seat]) || !isFlag(ts.sitsOut[seat]))
      return false;
    raisers += ts.lastRaiser[seat];
  }
  if (raisers > 1) return false;
  for (Flag f : {ts.looseBettor, ts.potPaid, ts.uncontested, ts.potTakenUncontested})
    if (!isFlag(f)) return false;
  if (ts.sitsOut[You] != 0) return false;
  return ts.outCount >= 0 && ts.outCount <= kOpponentCount;
}

}  // namespace holdem
