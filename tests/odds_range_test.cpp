// Range text: what each item stands for, the malformed ones, percentages by the pre-flop ranking,
// and the 13x13 grid's places.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "odds/range.h"

namespace holdem::odds {
namespace {

// The classes of a list of combinations, as text, in a set.
std::set<std::string> classesOf(const std::vector<Combo>& combos) {
  std::set<std::string> classes;
  for (const Combo& c : combos) classes.insert(classText(classOf(c)));
  return classes;
}

struct RangeCase {
  const char* text;
  std::size_t combos;
  std::set<std::string> classes;
};
const RangeCase kRanges[] = {
    {"AKs", 4, {"AKs"}},
    {"AKo", 12, {"AKo"}},
    {"AK", 16, {"AKs", "AKo"}},
    {"TT", 6, {"TT"}},
    {"QQ+", 18, {"QQ", "KK", "AA"}},
    {"22+", 78, {"22", "33", "44", "55", "66", "77", "88", "99", "TT", "JJ", "QQ", "KK", "AA"}},
    {"ATo+", 48, {"ATo", "AJo", "AQo", "AKo"}},
    {"A9s+", 20, {"A9s", "ATs", "AJs", "AQs", "AKs"}},
    {"KT+", 48, {"KTs", "KTo", "KJs", "KJo", "KQs", "KQo"}},
    {"A5s-A2s", 16, {"A5s", "A4s", "A3s", "A2s"}},
    {"A2s-A5s", 16, {"A5s", "A4s", "A3s", "A2s"}},
    {"99-66", 24, {"99", "88", "77", "66"}},
    {"K9o-KJo", 36, {"K9o", "KTo", "KJo"}},
    {"QQ+, AKs, ATo+, 76s, KQ",
     18 + 4 + 48 + 4 + 16,
     {"QQ", "KK", "AA", "AKs", "ATo", "AJo", "AQo", "AKo", "76s", "KQs", "KQo"}},
    {"AA,AA,AhAs", 6, {"AA"}},
    {"AhKh, 2c2d", 2, {"AKs", "22"}},
    {"ahkh, tc9c", 2, {"AKs", "T9s"}},
    {"0.4%", 6, {"AA"}},
    {"1%", 18, {"AA", "KK", "QQ"}},
    {"100%", 1326, {}},
};

TEST(RangeText, EachItemStandsForItsCombinations) {
  for (const RangeCase& c : kRanges) {
    SCOPED_TRACE(c.text);
    const auto combos = parseRange(c.text);
    ASSERT_TRUE(combos);
    EXPECT_EQ(combos->size(), c.combos);
    if (!c.classes.empty()) {
      EXPECT_EQ(classesOf(*combos), c.classes);
    }
  }
}

TEST(RangeText, MalformedTextIsRefused) {
  const char* const kMalformed[] = {
      "",    "AKx",  "KA", "KAs", "AAs",  "AK+s", "AKs-AQo", "A5s-K2s", "99-A5s",
      "QQ-", "-QQ",  "15", "0%",  "101%", "x%",   "AK,,QQ",  "AK,",     "random",
      "1Ah", "AhAh", "Ah", "ak",  "AKS",  "QQ++", "AhKhQh",  " , ",     "TT+-99",
  };
  for (const char* text : kMalformed) EXPECT_FALSE(parseRange(text)) << "'" << text << "'";
}

TEST(RangeText, PercentagesTakeTheStrongestClassesUntilTheShareIsReached) {
  const auto& ranking = preflopRanking();
  EXPECT_EQ(classText(ranking.front()), "AA");
  EXPECT_EQ(classText(ranking.back()), "32o");
  std::set<int> seen;
  for (const HandClass& c : ranking) seen.insert(gridIndex(c));
  EXPECT_EQ(seen.size(), 169u) << "every class once";
  // 15% of 1326 is 199 combinations: the classes down to the one that reaches it.
  const auto top = topClasses(15);
  std::size_t combos = 0;
  for (const HandClass& c : top) combos += classCombos(c).size();
  EXPECT_GE(combos, 199u);
  EXPECT_LT(combos - classCombos(top.back()).size(), 199u);
}

TEST(RangeGrid, PairsOnTheDiagonalSuitedAboveOffsuitBelow) {
  struct Place {
    const char* hand;
    int row, column;
  };
  const Place kPlaces[] = {
      {"AA", 0, 0}, {"AKs", 0, 1}, {"AKo", 1, 0}, {"22", 12, 12}, {"32s", 11, 12}, {"32o", 12, 11},
  };
  for (const Place& p : kPlaces) {
    const auto combos = parseRange(p.hand);
    ASSERT_TRUE(combos);
    const HandClass c = classOf(combos->front());
    EXPECT_EQ(gridIndex(c), p.row * 13 + p.column) << p.hand;
    EXPECT_EQ(classAtGrid(gridIndex(c)), c) << p.hand;
  }
}

}  // namespace
}  // namespace holdem::odds
