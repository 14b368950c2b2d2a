#include "standard/strong_choice.h"

#include "strong/decide.h"
#include "strong/styles.h"
#include "strong/tendencies.h"

namespace holdem::standard {

namespace {

odds::CardIndex cardIndexOf(const Card& c) { return odds::cardIndex(c.suit, c.rank); }

strong::Street streetOfStage(Stage stage) {
  switch (stage) {
    case Stage::PreFlop:
      return strong::Street::PreFlop;
    case Stage::Flop:
      return strong::Street::Flop;
    case Stage::Turn:
      return strong::Street::Turn;
    default:
      return strong::Street::River;
  }
}

// splitmix64's finaliser: mixes each fact into the seed.
std::uint64_t mix(std::uint64_t h, std::uint64_t value) {
  std::uint64_t z = h + value + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Choice choiceOf(strong::Decision d) {
  switch (d) {
    case strong::Decision::Fold:
      return Choice::Fold;
    case strong::Decision::CheckOrCall:
      return Choice::CheckOrCall;
    case strong::Decision::BetOrRaise:
      return Choice::BetOrRaise;
  }
  return Choice::CheckOrCall;
}

}  // namespace

strong::SeatView seatView(const StandardTable& st, int seat) {
  const TableState& ts = st.table;
  strong::SeatView v;
  v.seat = seat;
  v.hole.cards = {cardIndexOf(ts.hole[seat][0]), cardIndexOf(ts.hole[seat][1])};
  v.board.count = static_cast<std::int8_t>(boardCardsShown(ts.stage));
  for (int i = 0; i < v.board.count; ++i) v.board.cards[i] = cardIndexOf(ts.board[i]);
  v.actions = st.publicActions;
  for (int s = 0; s < kSeatCount; ++s) {
    v.stack[s] = ts.cash[s];
    v.roundBet[s] = st.roundBet[s];
    v.inHand[s] = st.inHand[s];
  }
  v.pot = ts.pot;
  v.toCall = std::min(owed(st, seat), ts.cash[seat]);
  v.betSize = betOfRound(st);
  v.bigBlind = ts.bigBlind;
  v.button = st.button;
  v.betsThisRound = st.bets;
  v.mayRaise = mayBetOrRaise(st, seat);
  v.observed = st.observed;
  std::uint64_t seed = mix(0, static_cast<std::uint64_t>(ts.handsDealt));
  seed = mix(seed, static_cast<std::uint64_t>(seat));
  seed = mix(seed, static_cast<std::uint64_t>(v.actions.count()));
  for (odds::CardIndex c : v.hole.cards) seed = mix(seed, static_cast<std::uint64_t>(c));
  for (int i = 0; i < v.board.count; ++i)
    seed = mix(seed, static_cast<std::uint64_t>(v.board.cards[i]));
  v.seed = seed;
  return v;
}

Choice strongChoice(StandardTable& st, int seat) {
  return choiceOf(strong::decide(seatView(st, seat), strong::kSeatStyles[seat]));
}

void logPublicAction(StandardTable& st, int seat, strong::Move move, std::int32_t paid) {
  st.publicActions.add({static_cast<std::int8_t>(seat), streetOfStage(st.table.stage), move, paid});
}

void observeFinishedHand(StandardTable& st) {
  strong::PerSeat<std::uint8_t> dealtIn{};
  for (int s = 0; s < kSeatCount; ++s) dealtIn[s] = st.table.sitsOut[s] == 0;
  strong::observeHand(st.observed, st.publicActions, dealtIn);
}

}  // namespace holdem::standard
