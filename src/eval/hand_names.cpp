#include "eval/hand_names.h"

#include <array>
#include <string_view>

#include "eval/hand_score.h"
#include "table/card.h"

namespace holdem {
namespace {

constexpr std::array<std::string_view, kRankCount> kRankNames{
    "Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
    "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};

// How a category's name is made from the rank added to its base.
enum class Form : std::uint8_t {
  Rank,       // "Ace"
  Plural,     // prefix + "Aces"
  HighRank,   // prefix + "Ace High"
  NameAlone,  // the prefix is the whole name
};

struct CategoryName {
  std::int32_t base;
  int lowestRank;  // the lowest rank that can decide a hand of the category; lower ones have no
                   // name
  int highestRank;
  std::string_view prefix;
  Form form;
};

// clang-format off
//   base                 lowest rank  highest    prefix         form
constexpr std::array<CategoryName, 9> kCategoryNames{{
    {0,                   2,           kRankAce,  "",            Form::Rank},      // high card: "Four"..
    {kOnePairBase,        0,           kRankAce,  "One pair ",   Form::Plural},
    {kTwoPairBase,        1,           kRankAce,  "Two pairs ",  Form::Plural},    // from Threes up
    {kThreeOfAKindBase,   0,           kRankAce,  "Three ",      Form::Plural},
    {kStraightBase,       3,           kRankAce,  "Straight ",   Form::HighRank},  // from Five high
    {kFlushBase,          4,           kRankAce,  "Flush ",      Form::HighRank},  // from Six high
    {kFullHouseBase,      0,           kRankAce,  "Full house ", Form::Plural},
    {kFourOfAKindBase,    0,           kRankAce,  "Four ",       Form::Plural},
    {kStraightFlushScore, 0,           0,         "Straight flush", Form::NameAlone},
}};
// clang-format on

std::string plural(std::string_view rank) {
  return std::string(rank) + (rank.back() == 'x' ? "es" : "s");  // "Sixes"
}

}  // namespace

std::string handName(std::int32_t strength) {
  for (const CategoryName& c : kCategoryNames) {
    const std::int64_t rank = std::int64_t{strength} - c.base;
    if (rank < c.lowestRank || rank > c.highestRank) continue;
    const std::string_view name = kRankNames[static_cast<std::size_t>(rank)];
    switch (c.form) {
      case Form::Rank:
        return std::string(name);
      case Form::Plural:
        return std::string(c.prefix) + plural(name);
      case Form::HighRank:
        return std::string(c.prefix) + std::string(name) + " High";
      case Form::NameAlone:
        return std::string(c.prefix);
    }
  }
  return {};
}

std::string spokenHandName(std::int32_t strength) {
  if (strength < 0 || strength >= kOnePairBase) return handName(strength);
  if (strength >= kRankCount) return {};
  return "High card " + std::string(kRankNames[static_cast<std::size_t>(strength)]);
}

}  // namespace holdem
