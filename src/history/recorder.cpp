#include "history/recorder.h"

#include <ctime>

#include "flow/deal.h"
#include "present/table_texts.h"

namespace holdem::history {
namespace {

std::int32_t aiLevelOf(const TableState& ts) {
  for (int item = 0; item < kAiLevelCount; ++item)
    if (levelThreshold(static_cast<AiLevel>(item)) == ts.levelThreshold) return item;
  return -1;
}

// The rule set a hand is played under, as the table says; the recorder's own name otherwise.
std::string rulesOf(const TableState& ts, const std::string& fallback) {
  return ts.rules == RuleSet::Standard ? std::string(kStandardRules) : fallback;
}

}  // namespace

std::int64_t systemClock() { return static_cast<std::int64_t>(std::time(nullptr)); }

HandRecorder::HandRecorder(HandSink& sink, Clock clock, std::string_view rules)
    : sink_(sink), clock_(std::move(clock)), rules_(rules) {}

void HandRecorder::takeCards(const TableState& ts) {
  hand_->hole = ts.hole;
  hand_->board = ts.board;
}

void HandRecorder::abandon() {
  if (!hand_) return;
  hand_->end = HandEnd::Abandoned;
  hand_->endCash = lastCash_;
  sink_.handFinished(*hand_);
  hand_.reset();
}

void HandRecorder::onGameEvent(const GameEvent& e, const TableState& ts) {
  switch (e.kind) {
    case EventKind::MatchStarted:
      abandon();
      handsInMatch_ = 0;
      sink_.matchStarted({clock_(), ts.initialCash, rulesOf(ts, rules_)});
      return;
    case EventKind::HandStarted: {
      abandon();
      HandRecord& h = hand_.emplace();
      h.number = ++handsInMatch_;
      h.startTime = clock_();
      h.rules = rulesOf(ts, rules_);
      h.smallBet = ts.smallBet;
      h.bigBet = ts.bigBet;
      h.smallBlind = ts.smallBlind;
      h.bigBlind = ts.bigBlind;
      h.aiLevel = aiLevelOf(ts);
      h.bigBlindSeat = seatOfPositionCode(ts.blindSeat);
      h.startCash = ts.cash;
      for (int seat = 0; seat < kSeatCount; ++seat) h.sitsOut[seat] = ts.sitsOut[seat] != 0;
      takeCards(ts);
      lastCash_ = ts.cash;
      street_ = Stage::PreFlop;
      sink_.handStarted(h);
      return;
    }
    case EventKind::HandEnded: {
      if (!hand_) return;
      HandRecord& h = *hand_;
      takeCards(ts);
      const bool noneShown = ts.result.outcome == Outcome::Uncontested || ts.uncontested != 0;
      h.end = noneShown ? HandEnd::Uncontested : HandEnd::Showdown;
      h.resultLine = resultLine(ts.result);
      for (int seat = 0; seat < kSeatCount; ++seat) {
        h.shown[seat] = !noneShown && ts.status[seat].status == Status::Hand;
        h.strength[seat] = h.shown[seat] ? ts.status[seat].handStrength : 0;
      }
      h.endCash = ts.cash;
      sink_.handFinished(h);
      hand_.reset();
      return;
    }
    default:
      // Between hands (an Adjust, the stages after an uncontested win) nothing is recorded.
      if (!hand_) return;
      // The street the action belongs to: the user's fold moves the state to the showdown first.
      if (e.kind == EventKind::Flop) street_ = Stage::Flop;
      if (e.kind == EventKind::Turn) street_ = Stage::Turn;
      if (e.kind == EventKind::River) street_ = Stage::River;
      hand_->actions.push_back({e.kind, static_cast<std::int8_t>(e.seat), street_, e.amount});
      takeCards(ts);
      lastCash_ = ts.cash;
      return;
  }
}

void HandRecorder::observe(const TableState& ts) {
  if (hand_) takeCards(ts);
}

void HandRecorder::finish() { abandon(); }

}  // namespace holdem::history
