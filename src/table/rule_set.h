#pragma once
// The rule sets a hand can be played under, listed once: the classic game's own, and standard
// fixed-limit hold'em (src/standard). A new rule set is one row of kRuleSets, one maker in
// match/make_match.cpp and its own folder.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace holdem {

// Who plays the opponents under the standard rules: the classic routines, the strong opponents,
// or both at one table (Freak, Master, Pinhead and Robot strong, the others classic).
enum class Opponents : std::uint8_t { Classic, Strong, Mixed };

enum class RuleSet : std::uint8_t { Classic, Standard };

struct RuleSetRow {
  RuleSet rules;
  std::string_view name;       // as the driver's --rules, the preferences and the history spell it
  std::string_view shownName;  // the options panel's item
  bool allIns;  // a seat out of chips plays on all-in; else a call is paid whatever the cash
};

// In the order of RuleSet's values, which is the options panel's item order.
// clang-format off
inline constexpr std::array<RuleSetRow, 2> kRuleSets{{
    // rules              name        shownName   allIns
    {RuleSet::Classic,    "classic",  "Classic",  false},
    {RuleSet::Standard,   "standard", "Standard", true},
}};
// clang-format on

constexpr bool ruleSetsInValueOrder() {
  for (std::size_t i = 0; i < kRuleSets.size(); ++i)
    if (static_cast<std::size_t>(kRuleSets[i].rules) != i) return false;
  return true;
}
static_assert(ruleSetsInValueOrder(), "kRuleSets lists the rule sets in the order of RuleSet");

constexpr const RuleSetRow& ruleSetRow(RuleSet rules) {
  return kRuleSets[static_cast<std::size_t>(rules)];
}

constexpr std::string_view ruleSetName(RuleSet rules) { return ruleSetRow(rules).name; }

// The rule set of a name as ruleSetName spells it; none for any other text.
constexpr std::optional<RuleSet> ruleSetOfName(std::string_view name) {
  for (const RuleSetRow& row : kRuleSets)
    if (row.name == name) return row.rules;
  return std::nullopt;
}

// The rule set of an options panel item; none outside the list.
constexpr std::optional<RuleSet> ruleSetOfItem(int item) {
  if (item < 0 || item >= static_cast<int>(kRuleSets.size())) return std::nullopt;
  return kRuleSets[static_cast<std::size_t>(item)].rules;
}

// The shown names in item order, for the options panel's list.
constexpr std::array<std::string_view, kRuleSets.size()> ruleSetShownNames() {
  std::array<std::string_view, kRuleSets.size()> names{};
  for (std::size_t i = 0; i < kRuleSets.size(); ++i) names[i] = kRuleSets[i].shownName;
  return names;
}

// "classic or standard": every name, for a message that refuses another.
inline std::string ruleSetNameList() {
  std::string list;
  for (std::size_t i = 0; i < kRuleSets.size(); ++i) {
    if (i > 0) list += i + 1 == kRuleSets.size() ? " or " : ", ";
    list += kRuleSets[i].name;
  }
  return list;
}

}  // namespace holdem
