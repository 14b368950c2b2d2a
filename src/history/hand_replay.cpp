#include "history/hand_replay.h"

#include "history/event_words.h"
#include "table/money.h"
#include "table/rule_set.h"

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
  if (h.bigBlindSeat >= 0 && h.bigBlindSeat < kSeatCount)
    ts.blindSeat = positionCodeOf(h.bigBlindSeat);
  ts.smallBlind = h.smallBlind;
  ts.bigBlind = h.bigBlind;
  ts.smallBet = h.smallBet;
  ts.bigBet = h.bigBet;
  // What the rules put in that nobody paid; the posts add the rest.
  ts.pot = saturate(chipsCreated(h));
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

void pay(TableState& ts, int seat, std::int32_t amount) {
  const auto s = static_cast<std::size_t>(seat);
  ts.cash[s] = addMoney(ts.cash[s], amount);
  ts.pot = subMoney(ts.pot, amount);
}

void putIn(TableState& ts, int seat, std::int32_t amount) {
  const auto s = static_cast<std::size_t>(seat);
  ts.cash[s] = subMoney(ts.cash[s], amount);
  ts.pot = addMoney(ts.pot, amount);
}

void apply(TableState& ts, const HandAction& a) {
  const auto seat = static_cast<std::size_t>(a.seat);
  switch (a.kind) {
    case HandActionKind::PostSmallBlind:
      putIn(ts, a.seat, a.amount);
      setStatus(ts, a.seat, Status::SmallBlind);
      break;
    case HandActionKind::PostBigBlind:
      putIn(ts, a.seat, a.amount);
      setStatus(ts, a.seat, Status::BigBlind);
      break;
    case HandActionKind::Call:
      putIn(ts, a.seat, a.amount);
      setStatus(ts, a.seat, Status::Calls);
      break;
    case HandActionKind::Raise:
      putIn(ts, a.seat, a.amount);
      ts.status[seat] = {Status::Raises, 0, true};
      break;
    case HandActionKind::Check:
      setStatus(ts, a.seat, Status::Check);
      break;
    case HandActionKind::Fold:
      ts.folded[seat] = 1;
      setStatus(ts, a.seat, a.seat == You ? Status::YouFold : Status::Folds);
      break;
    case HandActionKind::Flop:
    case HandActionKind::Turn:
    case HandActionKind::River:
      ts.stage = a.stage;
      for (int s = 0; s < kSeatCount; ++s)
        if (ts.folded[s] == 0) setStatus(ts, s, Status::Blank);
      break;
    case HandActionKind::Adjust:
      ts.cash[seat] = a.amount;
      break;
    case HandActionKind::Win:  // the end's steps pay pot by pot
      break;
  }
}

// The end of a finished hand: the showdown, then one step per pot with its winners lit, then the
// bets handed back.
void endSteps(std::vector<ReplayStep>& steps, TableState ts, const HandRecord& h) {
  if (h.end == HandEnd::Showdown) {
    showDown(ts, h);
    steps.push_back({-1, "Showdown", ts});
  }
  const std::array<bool, kSeatCount> noneShown{};
  const auto& shown = h.end == HandEnd::Showdown ? h.shown : noneShown;
  for (std::size_t pot = 0; pot < h.pots.size(); ++pot) {
    std::vector<PotResult> alone(h.pots.size());  // only this pot's winners, named as in all
    alone[pot] = h.pots[pot];
    const auto words = endWords(alone, shown, h.strength, {});
    if (words.empty()) continue;
    // Each pot's winners light up, and stay lit for the pots after.
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const std::int32_t won = h.pots[pot].won[static_cast<std::size_t>(seat)];
      if (won <= 0) continue;
      ts.status[seat].highlighted = true;
      pay(ts, seat, won);
    }
    std::string joined;
    for (const std::string& w : words) joined += (joined.empty() ? "" : "; ") + w;
    steps.push_back({-1, joined, ts});
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    std::array<std::int32_t, kSeatCount> back{};
    back[seat] = h.returned[static_cast<std::size_t>(seat)];
    if (back[seat] <= 0) continue;
    pay(ts, seat, back[seat]);
    steps.push_back({-1, endWords({}, shown, h.strength, back).front(), ts});
  }
}

}  // namespace

std::vector<ReplayStep> replaySteps(const HandRecord& h, std::int32_t background,
                                    std::int32_t cardBack) {
  std::vector<ReplayStep> steps;
  TableState ts = dealtTable(h, background, cardBack);
  // Under rules with all-ins a seat that has put its last chip in keeps its cards on the table.
  const auto rules = ruleSetOfName(h.rules);
  const bool allIns = rules && ruleSetRow(*rules).allIns;
  steps.push_back({-1, "Hand #" + std::to_string(h.id) + " dealt", ts});
  StreetBets bets;
  for (std::size_t i = 0; i < h.actions.size(); ++i) {
    const HandAction& a = h.actions[i];
    if (a.kind == HandActionKind::Win) continue;
    apply(ts, a);
    if (allIns && a.allIn) ts.wentAllIn[static_cast<std::size_t>(a.seat)] = 1;
    std::string words =
        bettingWords(rules.value_or(RuleSet::Classic), bets, a.kind, a.seat, a.amount, a.allIn);
    if (words.empty()) words = streetWords(a.stage, h.board);
    steps.push_back({static_cast<int>(i), words, ts});
  }
  if (h.end == HandEnd::Showdown || h.end == HandEnd::Uncontested) endSteps(steps, ts, h);
  return steps;
}

}  // namespace holdem::history
