// The list of rule sets: each name as the driver, the preferences and the history spell it maps
// to its rule set and nothing else does; the options panel's items map to theirs.
#include <gtest/gtest.h>

#include "table/rule_set.h"

namespace holdem::testing {
namespace {

struct NameCase {
  std::string_view name;
  std::optional<RuleSet> rules;
};

constexpr NameCase kNames[] = {
    {"classic", RuleSet::Classic},
    {"standard", RuleSet::Standard},
    {"Standard", std::nullopt},
    {"standard ", std::nullopt},
    {"", std::nullopt},
    {"fixed", std::nullopt},
};

TEST(RuleSets, ANameIsItsRuleSetsOnly) {
  for (const NameCase& c : kNames) {
    EXPECT_EQ(ruleSetOfName(c.name), c.rules) << "'" << c.name << "'";
    if (c.rules) {
      EXPECT_EQ(ruleSetName(*c.rules), c.name);
    }
  }
  EXPECT_EQ(ruleSetNameList(), "classic or standard");
}

TEST(RuleSets, TheOptionsItemsAreTheRuleSetsInOrder) {
  constexpr std::pair<int, std::optional<RuleSet>> kItems[] = {
      {-1, std::nullopt}, {0, RuleSet::Classic}, {1, RuleSet::Standard}, {2, std::nullopt}};
  for (const auto& [item, rules] : kItems) EXPECT_EQ(ruleSetOfItem(item), rules) << item;
  EXPECT_EQ(ruleSetShownNames(), (std::array<std::string_view, 2>{"Classic", "Standard"}));
}

}  // namespace
}  // namespace holdem::testing
