#include "strong/decide.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "odds/random.h"
#include "strong/preflop_chart.h"
#include "strong/range_equity.h"
#include "strong/ranges.h"
#include "strong/street_strength.h"
#include "strong/tendencies.h"

namespace holdem::strong {

namespace {

// Scratch of one kind, one per thread, on the heap. A large thread_local object would sit in the
// static TLS block that every thread of the process is given and clears, deciding or not.
template <class Scratch>
Scratch& threadScratch() {
  thread_local std::unique_ptr<Scratch> scratch;
  if (!scratch) scratch = std::make_unique<Scratch>();
  return *scratch;
}

constexpr double kMinSteal = 0.8, kMaxSteal = 1.8;
constexpr double kRollScale = 1.0 / 4294967296.0;
double roll(odds::SampleRandom& random) {
  return static_cast<double>(random.next() >> 32) * kRollScale;
}

// Who is where.

int bigBlindSeat(const SeatView& v) {
  for (int i = 0; i < v.actions.count(); ++i)
    if (v.actions.items[i].move == Move::BigBlind) return v.actions.items[i].seat;
  return (v.button + 2) % kSeats;
}

// The seats still in the hand that act after this one in the round: up to the big blind
// pre-flop, up to the button after it.
int seatsBehind(const SeatView& v) {
  const int last = streetOf(v.board) == Street::PreFlop ? bigBlindSeat(v) : v.button;
  int behind = 0;
  for (int s = v.seat; s != last;) {
    s = (s + 1) % kSeats;
    behind += v.inHand[s] && v.stack[s] > 0;
  }
  return behind;
}

// Opens widen against seats behind that play few hands and narrow against loose ones.
double stealFactor(const SeatView& v) {
  const int last = bigBlindSeat(v);
  double voluntary = 0;
  int seats = 0;
  for (int s = v.seat; s != last;) {
    s = (s + 1) % kSeats;
    if (!v.inHand[s]) continue;
    voluntary += ratesOf(v.observed[s]).voluntary;
    ++seats;
  }
  if (seats == 0) return 1;
  return std::clamp(std::sqrt(kPriorRates.voluntary * seats / voluntary), kMinSteal, kMaxSteal);
}

// The last seat to bet or raise on the street, or -1.
int lastAggressor(const SeatView& v, Street street) {
  int seat = -1;
  for (int i = 0; i < v.actions.count(); ++i)
    if (v.actions.items[i].street == street && v.actions.items[i].move == Move::BetOrRaise)
      seat = v.actions.items[i].seat;
  return seat;
}

bool checkedThisRound(const SeatView& v, Street street) {
  for (int i = 0; i < v.actions.count(); ++i)
    if (v.actions.items[i].street == street && v.actions.items[i].seat == v.seat &&
        v.actions.items[i].move == Move::Check)
      return true;
  return false;
}

// The seat has called or raised pre-flop, not only posted a blind.
bool actedByChoice(const SeatView& v, int seat) {
  for (int i = 0; i < v.actions.count(); ++i) {
    const PublicAction& a = v.actions.items[i];
    if (a.seat == seat && a.street == Street::PreFlop &&
        (a.move == Move::Call || a.move == Move::BetOrRaise))
      return true;
  }
  return false;
}

int callersBeforeRaise(const SeatView& v) {
  int callers = 0;
  for (int i = 0; i < v.actions.count(); ++i) {
    const PublicAction& a = v.actions.items[i];
    if (a.street != Street::PreFlop || a.move == Move::BetOrRaise) break;
    callers += a.move == Move::Call;
  }
  return callers;
}

// Pre-flop, by the chart.

// clang-format off
// The share of starting hands to open-raise with, by the seats still to act behind.
//                                         behind: 0     1     2     3     4     5     6     7
constexpr std::array<double, kSeats> kOpenShare{0.50, 0.40, 0.30, 0.23, 0.18, 0.15, 0.13, 0.11};
constexpr double kSmallBlindCompleteShare = 0.55;  // of a pot only limped or folded to it
constexpr double kIsolateShare = 0.09;             // raising limpers
constexpr double kBigBlindIsolateWidening = 1.3;   // the big blind raising limpers, in position
constexpr double kLimpShare = 0.22, kLimpSharePerLimper = 0.03;
constexpr double kSmallBlindLimpWidening = 1.5;    // completing behind limpers, half a bet in
constexpr double kThreeBetMargin = 0.12;           // of the share above a fair one, to three-bet
constexpr double kCapMargin = 0.22;                // to raise a re-raise
constexpr double kColdCallExtra = 0.08;            // calling with seats behind that may raise
constexpr double kPreflopRealisation = 0.80;       // the share of its equity a caller keeps
constexpr double kAlwaysContinue = 0.012;          // aces and kings never fold pre-flop
// clang-format on

Judgement preflop(const SeatView& v, const Style& style, odds::SampleRandom& random) {
  Judgement j;
  const double h = preflopPercentile(v.hole.cards[0], v.hole.cards[1]);
  j.equity = 1 - h;
  const int raises = v.betsThisRound - 1;
  const auto raiseOr = [&](bool raise, Decision otherwise) {
    j.decision = raise && v.mayRaise ? Decision::BetOrRaise : otherwise;
    return j;
  };
  const double loose = style.looseness, aggressive = style.preflopAggression;
  if (raises == 0) {
    const int limpers = callersBeforeRaise(v);
    if (v.toCall == 0)
      return raiseOr(h < kIsolateShare * kBigBlindIsolateWidening * aggressive,
                     Decision::CheckOrCall);
    const bool smallBlind = v.roundBet[v.seat] > 0;
    if (limpers == 0) {
      const double open =
          kOpenShare[std::min(seatsBehind(v), kSeats - 1)] * loose * aggressive * stealFactor(v);
      if (h < open) return raiseOr(true, Decision::CheckOrCall);
      j.decision = smallBlind && h < kSmallBlindCompleteShare * loose ? Decision::CheckOrCall
                                                                      : Decision::Fold;
      return j;
    }
    if (h < kIsolateShare * aggressive) return raiseOr(true, Decision::CheckOrCall);
    const double limp = (kLimpShare + kLimpSharePerLimper * limpers) * loose *
                        (smallBlind ? kSmallBlindLimpWidening : 1.0);
    j.decision = h < limp ? Decision::CheckOrCall : Decision::Fold;
    return j;
  }
  // Facing a raise: equity against the ranges of the seats that have put chips in by choice.
  struct PreflopRanges : std::array<Weights, kSeats> {};
  PreflopRanges& ranges = threadScratch<PreflopRanges>();
  std::array<const Weights*, kSeats> in{};
  int n = 0;
  for (int s = 0; s < kSeats; ++s) {
    if (s == v.seat || !v.inHand[s] || !actedByChoice(v, s)) continue;
    estimateRange(ranges[s], v, s, {});
    in[n++] = &ranges[s];
  }
  j.equity = equityAgainstRanges(v.hole, v.board, std::span(in.data(), n), random);
  const double e = j.equity, fair = 1.0 / (n + 1);
  j.potOdds = double(v.toCall) / (v.pot + v.toCall);
  const bool closing = seatsBehind(v) == 0;
  const double reraiseBar =
      fair + (1 - fair) * (raises == 1 ? kThreeBetMargin : kCapMargin) / aggressive;
  if (e >= reraiseBar || h < kAlwaysContinue) return raiseOr(true, Decision::CheckOrCall);
  const double needed = j.potOdds + (closing ? 0.0 : kColdCallExtra);
  j.decision = e * kPreflopRealisation * loose >= needed ? Decision::CheckOrCall : Decision::Fold;
  return j;
}

// After the flop, by equity against the ranges.

// clang-format off
constexpr double kValueMargin = 0.20;          // of the share above a fair one, to bet
constexpr double kRaiseMargin = 0.35;          // to raise a bet
constexpr double kMarginPerRaise = 0.10;       // each raise already made asks for more
constexpr double kRiverValueExtra = 0.03;      // a river bet is called by better more often
constexpr double kImpliedBetsPerOpponent = 0.5;  // big bets a draw expects to win later
constexpr double kSemiBluffChance[kStreets]{0, 0.55, 0.40, 0};
constexpr double kSemiBluffRaiseChance = 0.30;   // raising a flop bet with a draw, heads-up
constexpr double kContinuationBetChance = 0.45;  // the pre-flop raiser betting the flop
constexpr double kBluffEquity = 0.20;            // below this a hand wins only by a fold
constexpr double kBluffScale[kStreets]{0, 0.8, 0.6, 1.0};
constexpr double kMinFoldFactor = 0.3, kMaxFoldFactor = 1.6;
constexpr double kMinRaiseAdjust = 0.55, kMaxRaiseAdjust = 1.2, kMinAggressionSeen = 0.05;
constexpr double kAggressiveOpponent = 0.25;     // bets this share of its post-flop actions
constexpr double kCheckRaiseFollowThrough = 2;   // raising after a check, of the trap's chance
constexpr int kSmallBetsPerBigBet = 2;           // a flop draw's later bets are big bets
// clang-format on

// The strengths on a board, measured once per board and thread: every seat deciding on the same
// street shares them (its own cards get no weight in the ranges).
const StreetStrength& strengthOf(const std::vector<CardIndex>& board) {
  struct Cached {
    std::uint64_t board = 0;
    StreetStrength strength;
  };
  struct Cache : std::array<Cached, kStreets> {};
  Cache& cache = threadScratch<Cache>();
  std::uint64_t mask = 0;
  for (CardIndex c : board) mask |= cardBit(c);
  Cached& slot = cache[board.size() - 3];
  if (slot.board != mask) {
    measureStreet(slot.strength, board, mask);
    slot.board = mask;
  }
  return slot.strength;
}

void streetBoard(const SeatView& v, Street street, std::vector<CardIndex>& out) {
  static constexpr int kCardsOnStreet[kStreets]{0, 3, 4, 5};
  out.assign(v.board.cards.begin(), v.board.cards.begin() + kCardsOnStreet[int(street)]);
}

Judgement postflop(const SeatView& v, const Style& style, odds::SampleRandom& random) {
  Judgement j;
  const Street street = streetOf(v.board);
  StreetStrengths streets;
  std::vector<CardIndex> board;
  for (int st = 1; st <= int(street); ++st) {
    streetBoard(v, static_cast<Street>(st), board);
    streets.street[st] = &strengthOf(board);
  }
  struct PostflopRanges : std::array<Weights, kSeats> {};
  PostflopRanges& ranges = threadScratch<PostflopRanges>();
  std::array<const Weights*, kSeats> in{};
  int n = 0;
  double foldRate = 0, mostAggressive = 0;
  for (int s = 0; s < kSeats; ++s) {
    if (s == v.seat || !v.inHand[s]) continue;
    estimateRange(ranges[s], v, s, streets);
    in[n++] = &ranges[s];
    const SeatRates rates = ratesOf(v.observed[s]);
    foldRate += rates.foldToBet;
    mostAggressive = std::max(mostAggressive, rates.aggression);
  }
  foldRate /= std::max(n, 1);
  streetBoard(v, street, board);
  j.drawing = drawsWith(
      {std::min(v.hole.cards[0], v.hole.cards[1]), std::max(v.hole.cards[0], v.hole.cards[1])},
      board);
  const double r = roll(random);
  j.equity = equityAgainstRanges(v.hole, v.board, std::span(in.data(), n), random);
  const double e = j.equity;

  const double fair = 1.0 / (n + 1);
  const double aggression = style.postflopAggression;
  const int raisesMade = std::max(v.betsThisRound - 1, 0);
  // Against seats that seldom fold, value bets go thinner: they are called by worse more often.
  const double foldFactor =
      std::clamp(foldRate / kPriorRates.foldToBet, kMinFoldFactor, kMaxFoldFactor);
  const double thinness = std::min(foldFactor, 1.0);
  const double valueBar =
      fair + (1 - fair) * thinness *
                 (kValueMargin + (street == Street::River ? kRiverValueExtra : 0)) / aggression;
  // Against seats that bet and raise more than most, raising asks for less.
  const double raiseAdjust =
      std::clamp(std::sqrt(kPriorRates.aggression / std::max(mostAggressive, kMinAggressionSeen)),
                 kMinRaiseAdjust, kMaxRaiseAdjust);
  const double raiseBar =
      fair + (1 - fair) * (kRaiseMargin + kMarginPerRaise * raisesMade) * raiseAdjust / aggression;
  const int behind = seatsBehind(v);
  const auto act = [&](Decision d) {
    j.decision = d == Decision::BetOrRaise && !v.mayRaise ? Decision::CheckOrCall : d;
    return j;
  };

  if (v.toCall == 0) {
    if (e >= valueBar) {
      const bool setTrap = behind > 0 && street != Street::River && e >= raiseBar &&
                           mostAggressive >= kAggressiveOpponent && r < style.checkRaise;
      return act(setTrap ? Decision::CheckOrCall : Decision::BetOrRaise);
    }
    if (j.drawing && n <= 2 && r < kSemiBluffChance[int(street)] * aggression)
      return act(Decision::BetOrRaise);
    if (street == Street::Flop && n <= 2 && lastAggressor(v, Street::PreFlop) == v.seat &&
        r < kContinuationBetChance * aggression * foldFactor)
      return act(Decision::BetOrRaise);
    // A bluff as often as the bet's share of the pot after it: the caller's break-even.
    const double bluff = double(v.betSize) / (v.pot + v.betSize) * kBluffScale[int(street)] *
                         foldFactor * aggression;
    if (e < kBluffEquity && n == 1 && r < bluff) return act(Decision::BetOrRaise);
    return act(Decision::CheckOrCall);
  }

  const double implied = j.drawing && street != Street::River
                             ? kImpliedBetsPerOpponent * n * v.betSize *
                                   (street == Street::Flop ? kSmallBetsPerBigBet : 1) *
                                   style.looseness
                             : 0;
  j.potOdds = v.toCall / (v.pot + implied + v.toCall);
  if (e >= raiseBar) return act(Decision::BetOrRaise);
  if (checkedThisRound(v, street) && e >= valueBar &&
      r < style.checkRaise * kCheckRaiseFollowThrough)
    return act(Decision::BetOrRaise);
  if (j.drawing && street == Street::Flop && n <= 2 && raisesMade == 0 &&
      r < kSemiBluffRaiseChance * aggression)
    return act(Decision::BetOrRaise);
  j.decision = e * style.looseness >= j.potOdds ? Decision::CheckOrCall : Decision::Fold;
  return j;
}

}  // namespace

Street streetOf(const BoardCards& board) {
  switch (board.count) {
    case 0:
      return Street::PreFlop;
    case 3:
      return Street::Flop;
    case 4:
      return Street::Turn;
    default:
      return Street::River;
  }
}

Judgement judge(const SeatView& v, const Style& style) {
  odds::SampleRandom random(v.seed);
  return streetOf(v.board) == Street::PreFlop ? preflop(v, style, random)
                                              : postflop(v, style, random);
}

}  // namespace holdem::strong
