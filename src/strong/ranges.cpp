#include "strong/ranges.h"

#include <algorithm>
#include <cmath>

#include "strong/preflop_chart.h"
#include "strong/tendencies.h"

namespace holdem::strong {

namespace {

// clang-format off
// Pre-flop: how much of its raising range a seat raises with at each level of raise
// (open, three-bet, four-bet and more), and the share of a caller's range kept where it would
// more often have raised.
constexpr std::array<float, 3> kRaiseShareOfLevel{1.0f, 0.40f, 0.18f};
constexpr float kSlowplayedShare  = 0.45f;
constexpr float kColdCallShare    = 0.60f;  // of its playing range, calling a raise
constexpr float kPreflopCutWidth  = 0.03f;
// Post-flop: the share of its range a seat bets at its observed aggression, the soft edges,
// and the weight left to the hands that would not bet or call (bluffs, floats).
constexpr float kBetShareOfAggression = 1.5f;
constexpr float kMinBetShare = 0.15f, kMaxBetShare = 1.0f;
// A raise: this share of its betting hands, the whole of them for a seat that always raises.
constexpr float kRaiseShareAtNoAggression = 0.5f;
constexpr float kBetCutWidth = 0.07f, kCallCutWidth = 0.10f;
constexpr float kBluffWeightBase = 0.05f, kBluffWeightPerAggression = 0.15f;
constexpr float kDrawWeightWhenBetting = 0.6f, kDrawWeightWhenCalling = 0.85f;
constexpr float kFloatWeight = 0.04f;
constexpr float kMinCallShare = 0.35f, kMaxCallShare = 0.90f, kCallShareBase = 1.15f;
constexpr float kCheckedStrongShare = 0.15f, kCheckedStrongWeight = 0.7f;
// clang-format on

float clampf(double v, float lo, float hi) { return std::clamp(static_cast<float>(v), lo, hi); }

// The pre-flop range: the percentile band its pre-flop actions suggest.
void preflopRange(Weights& w, const SeatView& v, int seat, std::uint64_t known) {
  const SeatRates rates = ratesOf(v.observed[seat]);
  int bets = 1, raiseLevel = -1;  // the big blind is the first bet
  bool called = false, calledRaise = false;
  for (int i = 0; i < v.actions.count(); ++i) {
    const PublicAction& a = v.actions.items[i];
    if (a.street != Street::PreFlop) break;
    if (a.move == Move::BetOrRaise) {
      if (a.seat == seat) raiseLevel = std::max(raiseLevel, std::min(bets - 1, 2));
      ++bets;
    } else if (a.move == Move::Call && a.seat == seat) {
      called = true;
      calledRaise |= bets >= 2;
    }
  }
  float cut = 1, slowplayCut = 0;
  if (raiseLevel >= 0) {
    cut = clampf(rates.preflopRaise * kRaiseShareOfLevel[raiseLevel], 0.02f, 0.9f);
  } else if (called) {
    cut = clampf(rates.voluntary * (calledRaise ? kColdCallShare : 1.0f), 0.04f, 1.0f);
    slowplayCut = clampf(rates.preflopRaise * 0.6, 0.0f, cut);
  } else {
    slowplayCut = clampf(rates.preflopRaise, 0.0f, 1.0f);  // a blind that only checked
  }
  for (int i = 0; i < kCombos; ++i) {
    const Combo& c = kComboCards[i];
    if (comboMask(c) & known) {
      w[i] = 0;
      continue;
    }
    const float p = preflopPercentile(c.low, c.high);
    float weight = cut >= 1 ? 1.0f : softCut(p, cut, kPreflopCutWidth);
    if (p < slowplayCut) weight *= kSlowplayedShare;
    w[i] = weight;
  }
}

// The percentile of each live combination within the weights: 0 the strongest of the range.
void percentilesInRange(std::array<float, kCombos>& pct, const Weights& w,
                        const StreetStrength& s) {
  double total = 0;
  for (int k = 0; k < s.live; ++k) total += w[s.order[k]];
  if (total <= 0) total = 1;
  double before = 0;
  for (int k = 0; k < s.live; ++k) {
    const int i = s.order[k];
    pct[i] = static_cast<float>((before + w[i] / 2) / total);
    before += w[i];
  }
}

void applyStreet(Weights& w, const SeatView& v, int seat, Street street, const StreetStrength& s,
                 const SeatRates& rates) {
  std::array<float, kCombos> pct{};
  bool measured = false;
  bool betWaiting = false;
  for (int i = 0; i < v.actions.count(); ++i) {
    const PublicAction& a = v.actions.items[i];
    if (a.street != street) continue;
    if (a.seat == seat && a.move != Move::Fold) {
      if (!measured) percentilesInRange(pct, w, s);
      measured = true;
      const float raiseShare = kRaiseShareAtNoAggression + (1 - kRaiseShareAtNoAggression) *
                                                               static_cast<float>(rates.aggression);
      const float betShare =
          clampf(rates.aggression * kBetShareOfAggression, kMinBetShare, kMaxBetShare) *
          (betWaiting ? raiseShare : 1.0f);
      const float bluffWeight =
          kBluffWeightBase + kBluffWeightPerAggression * static_cast<float>(rates.aggression);
      const float callShare =
          clampf(kCallShareBase - rates.foldToBet, kMinCallShare, kMaxCallShare);
      for (int k = 0; k < s.live; ++k) {
        const int c = s.order[k];
        float m = 1;
        switch (a.move) {
          case Move::BetOrRaise:
            m = std::max(softCut(pct[c], betShare, kBetCutWidth),
                         s.draws[c] ? kDrawWeightWhenBetting : bluffWeight);
            break;
          case Move::Call:
            m = std::max(softCut(pct[c], callShare, kCallCutWidth),
                         s.draws[c] ? kDrawWeightWhenCalling : kFloatWeight);
            break;
          case Move::Check:
            m = pct[c] < kCheckedStrongShare ? kCheckedStrongWeight : 1.0f;
            break;
          default:
            break;
        }
        w[c] *= m;
      }
    }
    betWaiting |= a.move == Move::BetOrRaise;
  }
}

}  // namespace

float softCut(float percentile, float cut, float width) {
  return 1.0f / (1.0f + std::exp((percentile - cut) / width));
}

std::uint64_t knownCards(const SeatView& v) {
  std::uint64_t known = cardBit(v.hole.cards[0]) | cardBit(v.hole.cards[1]);
  for (int i = 0; i < v.board.count; ++i) known |= cardBit(v.board.cards[i]);
  return known;
}

void estimateRange(Weights& out, const SeatView& v, int seat, const StreetStrengths& streets) {
  preflopRange(out, v, seat, knownCards(v));
  const SeatRates rates = ratesOf(v.observed[seat]);
  for (int st = 1; st < kStreets; ++st)
    if (const StreetStrength* s = streets.street[st])
      applyStreet(out, v, seat, static_cast<Street>(st), *s, rates);
}

}  // namespace holdem::strong
