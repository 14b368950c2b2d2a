#include <gtest/gtest.h>

#include <string_view>

#include "eval/hand_score.h"
#include "tests/support/cards.h"

namespace holdem {
namespace {

using testing::sevenCards;

struct ScoreCase {
  std::string_view name;
  int stage;
  std::string_view cards;  // the two hole cards, then the five board cards
  int strength;
  int tieBreak;
  int straightDraw, flushDraw, connected, suited;
};

// Tie-breaks are base-13 numbers of the deciding ranks, highest first; a missing kicker is -5.
constexpr int d(int a, int b, int c, int e) { return ((a * 13 + b) * 13 + c) * 13 + e; }
constexpr int d3(int a, int b, int c) { return (a * 13 + b) * 13 + c; }
constexpr int kNone = -5;

// clang-format off
//  name                              stage cards                                  strength tieBreak                    sd fd cn su
constexpr ScoreCase kCases[] = {
    {"board-only set, no real card",    1, "-45 -55 -12 -33 -27 -23 -17",           -12, d(kNone, kNone, kNone, kNone), 0, 0, 0, 0},
    {"pair of Aces and placeholders",   1, "Ac Ad -12 -33 -27 -23 -17",             112, d3(kNone, kNone, kNone),      0, 0, 1, 0},
    {"Ace King suited",                 1, "As Ks -12 -33 -27 -23 -17",              12, d(11, kNone, kNone, kNone),    0, 0, 1, 1},
    {"Two and Ace",                     1, "2c Ad -12 -33 -27 -23 -17",              12, d(0, kNone, kNone, kNone),     0, 0, 0, 0},
    {"Ace and Two",                     1, "Ad 2c -12 -33 -27 -23 -17",              12, d(0, kNone, kNone, kNone),     0, 0, 0, 0},
    {"Ten and Six are connected",       1, "Tc 6d -12 -33 -27 -23 -17",               8, d(4, kNone, kNone, kNone),     0, 0, 1, 0},
    {"Jack and Six are not",            1, "Jc 6d -12 -33 -27 -23 -17",               9, d(4, kNone, kNone, kNone),     0, 0, 0, 0},
    {"connected only pre-flop",         5, "Tc 9d 2h 4s 6c Kd Ah",                   12, d(11, 8, 7, 4),                0, 0, 0, 1},
    {"Ace-high straight flush",         5, "As Ks Qs Js Ts 2c 3d",                 1000, 12,                            0, 0, 0, 0},
    {"Five-high straight flush",        5, "2s 3s 4s 5s As 9c Jd",                 1000, 3,                             1, 0, 0, 0},
    {"Ace of another suit: straight",   5, "2s 3s 4s 5s Ac 9d Jh",                  403, 0,                             1, 1, 0, 0},
    {"Six of diamonds first",           5, "6d 6s 7s 8s 9s Ts 2c",                 1000, 8,                             1, 0, 0, 0},
    {"Six of spades first",             5, "6s 6d 7s 8s 9s Ts 2c",                 1000, 8,                             0, 0, 0, 0},
    {"run below shares no suit",        5, "5c 6s 7s 8s 9s Ts 4d",                 1000, 8,                             0, 0, 0, 0},
    {"Six-high over the Ace-low run",   5, "As 2s 3s 4s 5s 6s 9c",                 1000, 4,                             0, 0, 0, 0},
    {"no wrap past the Ace",            5, "Ks As 2s 3s 4s 5s Qd",                 1000, 3,                             1, 0, 0, 0},
    {"seven of one suit",               5, "2h 5h 7h 9h Jh Kh Ah",                  462, d(11, 9, 7, 5),                0, 0, 0, 0},
    {"six of one suit",                 5, "2h 5h 7h 9h Jh Kh Ad",                  461, d(9, 7, 5, 3),                 0, 0, 0, 0},
    {"odd suit first, then the flush",  5, "Ad 2h 5h 7h 9h Jh Kh",                  461, d(9, 7, 5, 3),                 0, 0, 0, 0},
    {"two sets of three",               5, "7c 7d 7h Jc Jd Jh 4s",                  509, 25,                            0, 0, 0, 1},
    {"three and two pairs",             5, "7c 7d 7h Jc Jd 4h 4s",                  505, 45,                            0, 0, 0, 1},
    {"four Sevens, Ace kicker",         5, "7c 7d 7h 7s Ac Kd 2h",                  805, 12,                            0, 0, 0, 1},
    {"four Sevens, King kicker",        5, "7c 7d 7h 7s Kc Qd 2h",                  805, 11,                            0, 0, 0, 1},
    {"four Twos before full house",     5, "2c 2d 2h 2s Ac Ad Ah",                  800, 12,                            0, 0, 0, 1},
    {"three pairs",                     5, "7c 7d Jc Jd Kh Ks 2c",                  211, 13 * 9 + 5,                    0, 0, 0, 1},
    {"three of a kind",                 5, "8c 8d 8h Kc 4d 2h 6s",                  306, 13 * 11 + 4,                   0, 0, 0, 1},
    {"one pair with kickers",           5, "7c 7d Kh Qs Jc 3d 2h",                  105, d3(11, 10, 9),                 0, 0, 0, 1},
    {"paired flop, board only",         2, "-45 -55 7c 7d Jh -23 -17",              105, d3(9, kNone, kNone),           0, 0, 0, 0},
    {"straight over a pair",            5, "4c 4d 5h 6s 7c 8d Kh",                  406, 0,                             0, 0, 0, 1},
    {"straight by the second pass",     5, "2c 3d 7h 8s 9c Td Jh",                  409, 0,                             0, 0, 0, 1},
    {"draws on the flop",               2, "7h Ah 8h 9h Td -23 -17",                 12, d(8, 7, 6, 5),                 1, 1, 0, 0},
    {"no draws on the river",           4, "7h Ah 8h 9h Td -23 -17",                 12, d(8, 7, 6, 5),                 0, 0, 0, 0},
    {"four in a row missed",            5, "2c 3d 4h 7s 8c 9d Th",                    8, d(7, 6, 5, 2),                 0, 0, 0, 1},
};
// clang-format on

TEST(ScoreStrength, CasesOfTheScale) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const HandScore s = scoreStrength(sevenCards(c.cards), static_cast<Stage>(c.stage));
    EXPECT_EQ(s.strength, c.strength);
    EXPECT_EQ(s.tieBreak, c.tieBreak);
    EXPECT_EQ(s.straightDraw, c.straightDraw == 1);
    EXPECT_EQ(s.flushDraw, c.flushDraw == 1);
    EXPECT_EQ(s.connected, c.connected == 1);
    EXPECT_EQ(s.suited, c.suited == 1);
  }
}

TEST(ScoreStrength, HandValueIsStrengthScaledPlusTieBreak) {
  struct Case {
    std::string_view cards;
    std::int32_t value;
  };
  const Case cases[] = {
      {"7c 7d Kh Qs Jc 3d 2h", 28561 * 105 + d3(11, 10, 9)},
      {"As Ks Qs Js Ts 2c 3d", 28561 * 1000 + 12},
      {"2c 3d 4h 7s 8c 9d Th", 28561 * 8 + d(7, 6, 5, 2)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(handValue(scoreStrength(sevenCards(c.cards), Stage::Showdown)), c.value) << c.cards;
}

// Pairs of hands of equal strength: the first must have the larger tie-break.
struct OrderCase {
  std::string_view name;
  std::string_view better, worse;
};

// clang-format off
constexpr OrderCase kOrders[] = {
    {"pair: King Six over Queen Jack",    "Kd 6s 9c 9d 4h 3s 2c", "Qh Jh 9c 9d 4h 3s 2c"},
    {"pair: third kicker decides",        "Ah 5h 9c 9d Kh 3s 2c", "Ad 4s 9c 9d Kh 3s 2c"},
    {"two pair: lower pair before kicker","6d 3s Kc Kd 6h 5s 2c", "5h Ah Kc Kd 6h 5s 2c"},
    {"two pair: the kicker",              "Ah 3d Kc Kd 6h 6s 2c", "Qh 3s Kc Kd 6h 6s 2c"},
    {"flush: second card decides",        "Kh 2h Ah 9h 5h 2d 3c", "Qh Jh Ah 9h 5h 2d 3c"},
    {"flush: fifth card decides",         "5h 2c Ah Kh 9h 7h 3c", "4h 2d Ah Kh 9h 7h 3c"},
    {"four of a kind: the kicker",        "Ac Kd 7c 7d 7h 7s 2h", "3c 3d 7c 7d 7h 7s 2h"},
    {"three of a kind: first kicker",     "Kc 3d 8c 8d 8h 4s 2h", "Qc Jd 8c 8d 8h 4s 2h"},
    {"high card: fifth card decides",     "Ac 5d Kh 9c 7s 3d 2h", "Ac 4d Kh 9c 7s 3d 2h"},
    {"full house: the pair",              "Kc Kd 7c 7d 7h 2s 2h", "Qc Qd 7c 7d 7h 2s 2h"},
};
// clang-format on

TEST(ScoreStrength, TieBreaksOrderEqualScoresByTheRules) {
  for (const auto& c : kOrders) {
    SCOPED_TRACE(c.name);
    const HandScore better = scoreStrength(sevenCards(c.better), Stage::Showdown);
    const HandScore worse = scoreStrength(sevenCards(c.worse), Stage::Showdown);
    EXPECT_EQ(better.strength, worse.strength) << "the pair is meant to share a strength";
    EXPECT_GT(better.tieBreak, worse.tieBreak);
  }
}

TEST(ScoreStrength, EqualStraightsAndStraightFlushesTie) {
  const HandScore first = scoreStrength(sevenCards("Ac Kd 5h 6s 7c 8d 9h"), Stage::Showdown);
  const HandScore second = scoreStrength(sevenCards("2c 3d 5h 6s 7c 8d 9h"), Stage::Showdown);
  EXPECT_EQ(second.strength, first.strength);
  EXPECT_EQ(second.tieBreak, first.tieBreak);
  EXPECT_EQ(first.strength, 407);
}

}  // namespace
}  // namespace holdem
