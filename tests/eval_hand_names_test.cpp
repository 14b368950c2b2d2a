#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "eval/hand_names.h"
#include "eval/hand_score.h"
#include "table/seats.h"
#include "tests/support/cards.h"

namespace holdem {
namespace {

using testing::cards;
using testing::sevenCards;

struct NameCase {
  int score;
  std::string_view name;
};

// clang-format off
constexpr NameCase kNames[] = {
    {   0, ""},                   {   1, ""},                  {   2, "Four"},
    {   7, "Nine"},               {  12, "Ace"},               {  13, ""},
    { 100, "One pair Twos"},      { 104, "One pair Sixes"},    { 112, "One pair Aces"},
    { 200, ""},                   { 201, "Two pairs Threes"},  { 212, "Two pairs Aces"},
    { 300, "Three Twos"},         { 312, "Three Aces"},        { 399, ""},
    { 400, ""},                   { 402, ""},                  { 403, "Straight Five High"},
    { 412, "Straight Ace High"},  { 450, ""},                  { 453, ""},
    { 454, "Flush Six High"},     { 462, "Flush Ace High"},    { 500, "Full house Twos"},
    { 511, "Full house Kings"},   { 513, ""},                  { 800, "Four Twos"},
    { 805, "Four Sevens"},        { 812, "Four Aces"},         { 999, ""},
    {1000, "Straight flush"},     {1001, ""},                  { -12, ""},
};
// clang-format on

TEST(HandNames, NamesByScore) {
  for (const auto& c : kNames) EXPECT_EQ(handName(c.score), c.name) << "score " << c.score;
}

// The odds line's names: a high card says so, from the lowest rank; the rest as the showdown.
TEST(HandNames, SpokenNamesSayAHighCard) {
  // clang-format off
  constexpr NameCase kSpoken[] = {
      {   0, "High card Two"},      {   1, "High card Three"},   {  11, "High card King"},
      {  12, "High card Ace"},      {  13, ""},                  {  -1, ""},
      { 100, "One pair Twos"},      { 200, ""},                  {1000, "Straight flush"},
  };
  // clang-format on
  for (const auto& c : kSpoken) EXPECT_EQ(spokenHandName(c.score), c.name) << "score " << c.score;
}

TEST(HandNames, NinetyFiveScoresHaveNames) {
  int named = 0;
  for (int score = -100; score <= 1100; ++score) named += !handName(score).empty();
  EXPECT_EQ(named, 95);
}

// The seven cards of a seat at the showdown: its hole cards, then the board.
HandScore seatScore(std::string_view hole, std::string_view board) {
  return scoreStrength(sevenCards(std::string(hole) + " " + std::string(board)), Stage::Showdown);
}

// Two seats' hole cards against one board, scored as the showdown scores them.
struct DuelCase {
  std::string_view name;
  std::string_view board;
  std::string_view first, second;  // hole cards of Freak and of Geek
  int strength;                    // both seats' score
  std::string_view handName;
  int winner;  // Freak, Geek, or -1 for a tie
};

// clang-format off
constexpr DuelCase kDuels[] = {
    {"pair: the higher first kicker",  "9c 9d 4h 3s 2c",  "Kd 6s", "Qh Jh", 107, "One pair Nines",   Freak},
    {"two pair: the lower pair",       "Kc Kd 6h 5s 2c",  "5h Ah", "6d 3s", 211, "Two pairs Kings",  Geek},
    {"four of a kind: the kicker",     "7c 7d 7h 7s 2h",  "Ac Kd", "3c 3d", 805, "Four Sevens",      Freak},
    {"four of a kind: equal kickers",  "7c 7d 7h 7s Ah",  "Kc 2d", "Kd 3c", 805, "Four Sevens",      -1},
    {"flush: the second card",         "Ah 9h 5h 2d 3c",  "Kh 2h", "Qh Jh", 462, "Flush Ace High",   Freak},
    {"three of a kind: first kicker",  "8c 8d 8h 4s 2h",  "Kc 3d", "Qc Jd", 306, "Three Eights",     Freak},
    {"three of a kind: second kicker", "8c 8d 8h 4s 2h",  "Kc 3d", "Kd Qc", 306, "Three Eights",     Geek},
    {"straights tie",                  "5h 6s 7c 8d 2c",  "9c Kd", "9d 3h", 407, "Straight Nine High", -1},
    {"board plays",                    "Ac Kd Qh Js Tc",  "2c 3d", "4h 5s", 412, "Straight Ace High",  -1},
};
// clang-format on

TEST(ScoreSeats, HandValuesDecideByTheRules) {
  for (const auto& c : kDuels) {
    SCOPED_TRACE(c.name);
    const HandScore freak = seatScore(c.first, c.board), geek = seatScore(c.second, c.board);
    EXPECT_EQ(freak.strength, c.strength);
    EXPECT_EQ(geek.strength, c.strength);
    EXPECT_EQ(handName(c.strength), c.handName);
    const int f = handValue(freak), g = handValue(geek);
    EXPECT_EQ(f / 28561, c.strength) << "the tie-break stays below the scale";
    const int expected = c.winner == Freak ? 1 : c.winner == Geek ? -1 : 0;
    EXPECT_EQ((f > g) - (f < g), expected) << "Freak " << f << ", Geek " << g;
  }
}

TEST(ScoreSeats, ScoresEverySeat) {
  // Seat s holds the Club and the Diamond of rank s: two pair, Aces and its own pair, King kicker.
  const std::string_view kHoles[kSeatCount] = {"2c 2d", "3c 3d", "4c 4d", "5c 5d",
                                               "6c 6d", "7c 7d", "8c 8d", "9c 9d"};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const HandScore s = seatScore(kHoles[seat], "Ah Ac Ks Qh Jd");
    EXPECT_EQ(s.strength, 212) << "seat " << seat;
    EXPECT_EQ(handValue(s), 28561 * 212 + 13 * seat + 11) << "seat " << seat;
  }
}

}  // namespace
}  // namespace holdem
