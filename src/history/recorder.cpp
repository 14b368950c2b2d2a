#include "history/recorder.h"

#include <algorithm>
#include <ctime>

#include "table/money.h"

namespace holdem::history {

std::int64_t systemClock() { return static_cast<std::int64_t>(std::time(nullptr)); }

HandRecorder::HandRecorder(HandSink& sink, Clock clock) : sink_(sink), clock_(std::move(clock)) {}

void HandRecorder::onMatchEvent(const MatchEvent& event) { std::visit(*this, event); }

// The user never acted: the hand was left before it was played, whatever the opponents before
// the user did at the deal.
bool nothingPlayed(const HandRecord& hand) {
  return std::none_of(hand.actions.begin(), hand.actions.end(), [](const HandAction& a) {
    return a.seat == You && (a.kind == HandActionKind::Call || a.kind == HandActionKind::Check ||
                             a.kind == HandActionKind::Raise || a.kind == HandActionKind::Fold);
  });
}

void HandRecorder::abandon() {
  if (!hand_) return;
  if (nothingPlayed(*hand_)) {
    sink_.handDropped();
    hand_.reset();
    return;
  }
  hand_->end = HandEnd::Abandoned;
  hand_->endCash = cash_;
  sink_.handFinished(*hand_);
  hand_.reset();
}

void HandRecorder::add(HandActionKind kind, int seat, std::int32_t amount, bool allIn) {
  hand_->actions.push_back({kind, static_cast<std::int8_t>(seat), street_, amount, allIn});
}

void HandRecorder::operator()(const MatchStartedEvent& e) {
  abandon();
  handsInMatch_ = 0;
  sink_.matchStarted({clock_(), e.initialCash, std::string(ruleSetName(e.rules))});
}

void HandRecorder::operator()(const HandStartedEvent& e) {
  abandon();
  HandRecord& h = hand_.emplace();
  h.number = ++handsInMatch_;
  h.startTime = clock_();
  h.rules = ruleSetName(e.rules);
  h.smallBet = e.smallBet;
  h.bigBet = e.bigBet;
  h.smallBlind = e.smallBlind;
  h.bigBlind = e.bigBlind;
  h.aiLevel = e.aiLevel;
  h.button = e.button;
  h.smallBlindSeat = e.smallBlindSeat;
  h.bigBlindSeat = e.bigBlindSeat;
  h.startCash = e.cash;
  for (int seat = 0; seat < kSeatCount; ++seat) h.sitsOut[seat] = !e.dealtIn[seat];
  h.hole = e.hole;
  h.board = e.board;
  cash_ = e.cash;
  street_ = Stage::PreFlop;
  const auto post = [&](HandActionKind kind, int seat, std::int32_t paid, bool allIn) {
    if (seat < 0 || seat >= kSeatCount) return;
    add(kind, seat, paid, allIn);
    cash_[seat] = subMoney(cash_[seat], paid);
  };
  post(HandActionKind::PostSmallBlind, e.smallBlindSeat, e.smallBlindPosted, e.smallBlindAllIn);
  post(HandActionKind::PostBigBlind, e.bigBlindSeat, e.bigBlindPosted, e.bigBlindAllIn);
  sink_.handStarted(h);
}

void HandRecorder::operator()(const CardsDealtEvent& e) {
  if (!hand_) return;
  hand_->hole = e.hole;
  hand_->board = e.board;
}

void HandRecorder::operator()(const ActionEvent& e) {
  if (!hand_ || e.seat < 0 || e.seat >= kSeatCount) return;
  constexpr std::array<HandActionKind, 4> kKinds{HandActionKind::Check, HandActionKind::Call,
                                                 HandActionKind::Raise, HandActionKind::Fold};
  add(kKinds[static_cast<std::size_t>(e.kind)], e.seat, e.amount, e.allIn);
  cash_[e.seat] = subMoney(cash_[e.seat], e.amount);
}

void HandRecorder::operator()(const StreetEvent& e) {
  if (!hand_) return;
  street_ = e.stage;
  switch (e.stage) {
    case Stage::Flop:
      return add(HandActionKind::Flop, 0, 0);
    case Stage::Turn:
      return add(HandActionKind::Turn, 0, 0);
    case Stage::River:
      return add(HandActionKind::River, 0, 0);
    default:
      return;
  }
}

void HandRecorder::operator()(const HandEndedEvent& e) {
  if (!hand_) return;
  if (e.ending == HandEnding::Abandoned) return abandon();
  HandRecord& h = *hand_;
  h.end = e.ending == HandEnding::Showdown ? HandEnd::Showdown : HandEnd::Uncontested;
  h.resultLine = e.resultLine;
  h.shown = e.shown;
  for (int seat = 0; seat < kSeatCount; ++seat)
    h.strength[seat] = e.shown[seat] ? e.strength[seat] : 0;
  const int potCount = std::clamp(e.potCount, 0, kMaxPots);
  h.pots.assign(e.pots.begin(), e.pots.begin() + potCount);
  h.returned = e.returned;
  // Each seat paid, in seat order: its shares of the pots and the bets handed back.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    std::int64_t paid = h.returned[seat];
    for (const PotResult& pot : h.pots) paid += pot.won[seat];
    if (paid > 0) add(HandActionKind::Win, seat, saturate(paid));
  }
  h.endCash = e.cash;
  sink_.handFinished(h);
  hand_.reset();
}

void HandRecorder::operator()(const CashAdjustedEvent& e) {
  // Between hands nothing is recorded: the next hand's start carries the cash.
  if (!hand_ || e.seat < 0 || e.seat >= kSeatCount) return;
  add(HandActionKind::Adjust, e.seat, e.cash);
  cash_[e.seat] = e.cash;
}

void HandRecorder::finish() { abandon(); }

}  // namespace holdem::history
