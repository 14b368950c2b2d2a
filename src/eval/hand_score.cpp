#include "eval/hand_score.h"

#include <array>
#include <bit>

namespace holdem {
namespace {

constexpr int kNoKicker = -5;       // the kicker when only placeholders are left
constexpr int kNoRun = -1;          // a run search that made nothing
constexpr int kWalkSteps = 7;       // steps of one walk up a run
constexpr int kRunSteps = 4;        // steps above the start card that make five in a row
constexpr int kDrawSteps = 3;       // steps that make four in a row
constexpr int kFiveHighTop = 3;     // Five: the top of the run Ace, Two, Three, Four, Five
constexpr int kConnectedLimit = 5;  // hole ranks differing by less than this are connected
constexpr int kFlushCount = 5;
constexpr int kDrawCount = 4;
constexpr int kSuitedCount = 2;
constexpr int kFullHousePairFactor = 5;
constexpr int kHighCardKickers = 4;    // the second to fifth highest ranks
constexpr int kRankBase = kRankCount;  // tie-break digits are ranks, so base 13

constexpr unsigned bit(int rank) { return 1u << rank; }
constexpr unsigned kAceBit = bit(kRankAce);
constexpr unsigned kFiveHighMask = bit(0) | bit(1) | bit(2) | bit(3) | kAceBit;
constexpr unsigned kFiveInARow = 0x1Fu;

constexpr bool isRealCard(Card c) {
  return c.rank >= 0 && c.rank < kRankCount && c.suit >= 0 && c.suit < kSuitCount;
}

// The seven cards, with their real ranks as bit masks, overall and per suit.
struct CardMasks {
  const Card* card;        // the seven cards, hole cards first
  unsigned realCards = 0;  // bit i: card i is a real card, not a placeholder
  unsigned rankMask = 0;
  std::array<unsigned, kSuitCount> suitMask{};
  std::array<int, kSuitCount> suitCount{};
  bool isReal(int i) const { return (realCards >> i) & 1u; }
};

CardMasks unpack(const SevenCards& cards) {
  CardMasks h{cards.data()};
  for (int i = 0; i < kSevenCards; ++i) {
    const Card c = h.card[i];
    if (!isRealCard(c)) continue;
    h.realCards |= 1u << i;
    h.rankMask |= bit(c.rank);
    h.suitMask[c.suit] |= bit(c.rank);
    ++h.suitCount[c.suit];
  }
  return h;
}

int highestRank(unsigned mask) { return mask == 0 ? kNoKicker : std::bit_width(mask) - 1; }

// The highest rank held whose bit is not in excluded; kNoKicker when there is none.
int kicker(const CardMasks& h, unsigned excluded) { return highestRank(h.rankMask & ~excluded); }

// Adds a kicker's rank to the excluded ranks, so that the next kicker is a new rank; a missing
// kicker (-5) adds nothing.
unsigned withRank(unsigned excluded, int rank) {
  return rank < 0 ? excluded : excluded | bit(rank);
}

// Top rank of the highest five in a row within mask (Ace low only for the Five-high run).
int highestRunTop(unsigned mask) {
  for (int top = kRankAce; top > kFiveHighTop; --top)
    if (((mask >> (top - kRunSteps)) & kFiveInARow) == kFiveInARow) return top;
  if ((mask & kFiveHighMask) == kFiveHighMask) return kFiveHighTop;
  return kNoRun;
}

int straightFlushTop(const CardMasks& h) {
  int best = kNoRun;
  for (int suit = 0; suit < kSuitCount; ++suit) {
    if (h.suitCount[suit] < kFlushCount) continue;
    int top = highestRunTop(h.suitMask[suit]);
    if (top > best) best = top;
  }
  return best;
}

// The run search: up to two passes, each starting at the lowest rank whose next rank is also
// held (pass 2 skips pass 1's start) and walking up. In the suited search the walk keeps the
// suit of the first card in card order that holds the start rank. Four in a row sets the draw.
int runSearch(const CardMasks& h, bool suited, bool& straightDraw) {
  const unsigned connected = h.rankMask & (h.rankMask >> 1);
  unsigned candidates = connected;
  for (int pass = 0; pass < 2; ++pass) {
    if (candidates == 0) return kNoRun;
    const int start = std::countr_zero(candidates);
    candidates &= ~bit(start);
    unsigned walk = h.rankMask;
    if (suited) {
      for (int i = 0; i < kSevenCards; ++i)
        if (const Card c = h.card[i]; c.rank == start && h.isReal(i)) {
          walk = h.suitMask[c.suit];
          break;
        }
    }
    int top = start;
    int length = 0;
    for (int step = 0; step < kWalkSteps; ++step)
      if (walk & bit(top + 1)) {
        ++length;
        ++top;
      }
    if (length >= kRunSteps) return top;
    if (length == kDrawSteps) {
      straightDraw = true;
      if (top == kFiveHighTop && (walk & kAceBit)) return top;
    }
  }
  return kNoRun;
}

int tieBreakOfDigits(int d1, int d2, int d3, int d4) {
  return ((d1 * kRankBase + d2) * kRankBase + d3) * kRankBase + d4;
}

// How many of the seven cards have the suit of card i. Real suits hold real cards only, and no
// real card occurs twice.
int suitCount(const CardMasks& h, int i) {
  const Card c = h.card[i];
  if (h.isReal(i)) return h.suitCount[c.suit];
  int count = 0;
  for (int j = 0; j < kSevenCards; ++j) count += (h.card[j].suit == c.suit);
  return count;
}

// The first card in order whose suit five or more cards share makes a flush.
bool scoreFlush(HandScore& score, const CardMasks& h) {
  for (int i = 0; i < kSevenCards; ++i) {
    const Card c = h.card[i];
    const int count = suitCount(h, i);
    if (count == kDrawCount) score.flushDraw = true;
    if (count == kSuitedCount) score.suited = true;
    if (count < kFlushCount) continue;
    unsigned mask = h.isReal(i) ? h.suitMask[c.suit] : 0;
    std::array<int, kFlushCount> f{};
    for (int& rank : f) {
      rank = highestRank(mask);
      if (rank >= 0) mask &= ~bit(rank);
    }
    score.strength = kFlushBase + f[0];
    score.tieBreak = tieBreakOfDigits(f[1], f[2], f[3], f[4]);
    return true;
  }
  return false;
}

// The categories made of equal ranks, tried from four of a kind down. A real card
// occurs once, so a rank is held n times when it is in n of the four suit masks.
bool scoreSameRanks(HandScore& score, const CardMasks& h) {
  const auto [c, d, e, f] = h.suitMask;
  const unsigned atLeast2 = (c & d) | (c & e) | (c & f) | (d & e) | (d & f) | (e & f);
  const unsigned atLeast3 = (c & d & e) | (c & d & f) | (c & e & f) | (d & e & f);
  const unsigned four = c & d & e & f;
  const unsigned threes = atLeast3 & ~four;
  const unsigned pairs = atLeast2 & ~atLeast3;
  if (four != 0) {
    const int rank = highestRank(four);
    score.strength = kFourOfAKindBase + rank;
    score.tieBreak = kicker(h, bit(rank));
    return true;
  }
  if (threes != 0) {
    const int three = highestRank(threes);
    // The pair of a full house: the highest other rank held twice or more.
    const unsigned others = atLeast2 & ~bit(three);
    if (others != 0) {
      score.strength = kFullHouseBase + three;
      score.tieBreak = kFullHousePairFactor * highestRank(others);
      return true;
    }
    const int k1 = kicker(h, bit(three));
    const int k2 = kicker(h, withRank(bit(three), k1));
    score.strength = kThreeOfAKindBase + three;
    score.tieBreak = kRankBase * k1 + k2;
    return true;
  }
  if (pairs == 0) return false;
  const int high = highestRank(pairs);
  const unsigned lower = pairs & ~bit(high);
  if (lower != 0) {
    const int low = highestRank(lower);
    score.strength = kTwoPairBase + high;
    score.tieBreak = kRankBase * low + kicker(h, bit(high) | bit(low));
    return true;
  }
  const unsigned x0 = bit(high);
  const int k1 = kicker(h, x0);
  const unsigned x1 = withRank(x0, k1);
  const int k2 = kicker(h, x1);
  const int k3 = kicker(h, withRank(x1, k2));
  score.strength = kOnePairBase + high;
  score.tieBreak = (k1 * kRankBase + k2) * kRankBase + k3;
  return true;
}

// The highest rank, placeholders included, and the next four real ranks.
void scoreHighCard(HandScore& score, const CardMasks& h) {
  int top = h.card[0].rank;
  for (int i = 1; i < kSevenCards; ++i)
    if (h.card[i].rank > top) top = h.card[i].rank;
  std::array<int, kHighCardKickers> k{};
  unsigned excluded = withRank(0, top);
  for (int& rank : k) {
    rank = kicker(h, excluded);
    excluded = withRank(excluded, rank);
  }
  score.strength = top;
  score.tieBreak = tieBreakOfDigits(k[0], k[1], k[2], k[3]);
}

// The categories from the strongest down; the first one found ends the search.
void scoreCategory(HandScore& score, const CardMasks& h) {
  // Every straight flush is found; the suited run search still sets the draw.
  runSearch(h, true, score.straightDraw);
  if (const int top = straightFlushTop(h); top != kNoRun) {
    score.strength = kStraightFlushScore;
    score.tieBreak = top;
    return;
  }
  if (scoreFlush(score, h)) return;
  if (const int top = runSearch(h, false, score.straightDraw); top != kNoRun) {
    score.strength = kStraightBase + top;
    return;
  }
  if (scoreSameRanks(score, h)) return;
  scoreHighCard(score, h);
}

}  // namespace

HandScore scoreStrength(const SevenCards& cards, Stage stage) {
  HandScore score;
  const CardMasks h = unpack(cards);
  if (stage == Stage::PreFlop) {
    const int d = h.card[0].rank - h.card[1].rank;
    score.connected = d > -kConnectedLimit && d < kConnectedLimit;
  }
  scoreCategory(score, h);
  // No card is to come after the river.
  if (stage == Stage::River) {
    score.straightDraw = false;
    score.flushDraw = false;
  }
  return score;
}

}  // namespace holdem
