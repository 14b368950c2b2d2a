#include "match/make_match.h"

#include <array>

#include "classic/classic_match.h"
#include "standard/standard_match.h"

namespace holdem {

namespace {

std::unique_ptr<Match> freshClassic(Desktop& view, EventHub& events, Opponents) {
  return std::make_unique<ClassicMatch>(view, events);
}
std::unique_ptr<Match> classicTakingOver(Desktop& view, EventHub& events, const TableState& from,
                                         bool handRuns, Opponents) {
  return std::make_unique<ClassicMatch>(view, events, from, handRuns);
}
std::unique_ptr<Match> freshStandard(Desktop& view, EventHub& events, Opponents opponents) {
  return std::make_unique<StandardMatch>(view, events, opponents);
}
std::unique_ptr<Match> standardTakingOver(Desktop& view, EventHub& events, const TableState& from,
                                          bool handRuns, Opponents opponents) {
  return std::make_unique<StandardMatch>(view, events, from, handRuns, opponents);
}

// How each rule set's match is made: fresh on the window's view and event hub, or taking over from
// a match of other rules at its New game (its state, and whether its hand runs). One row per row of
// kRuleSets, in the same order.
struct MakerRow {
  RuleSet rules;
  std::unique_ptr<Match> (*fresh)(Desktop& view, EventHub& events, Opponents opponents);
  std::unique_ptr<Match> (*takingOver)(Desktop& view, EventHub& events, const TableState& from,
                                       bool handRuns, Opponents opponents);
};
// clang-format off
constexpr std::array<MakerRow, kRuleSets.size()> kMakers{{
    // rules             fresh          takingOver
    {RuleSet::Classic,   freshClassic,  classicTakingOver},
    {RuleSet::Standard,  freshStandard, standardTakingOver},
}};
// clang-format on

constexpr bool makersFollowTheRuleSets() {
  for (std::size_t i = 0; i < kMakers.size(); ++i)
    if (kMakers[i].rules != kRuleSets[i].rules) return false;
  return true;
}
static_assert(makersFollowTheRuleSets(), "kMakers has one row per rule set, in kRuleSets' order");

const MakerRow& makerOf(RuleSet rules) { return kMakers[static_cast<std::size_t>(rules)]; }

}  // namespace

std::unique_ptr<Match> makeMatch(RuleSet rules, Desktop& view, EventHub& events,
                                 Opponents opponents) {
  return makerOf(rules).fresh(view, events, opponents);
}
bool newMatchUnderRules(std::unique_ptr<Match>& match, RuleSet chosen, Desktop& view,
                        EventHub& events, std::string_view initialCashText, Opponents opponents) {
  if (match->rules() == chosen) {
    match->chooseOpponents(opponents);
    return match->newMatch(initialCashText);
  }
  const TableState& from = match->state();
  auto next = makerOf(chosen).takingOver(view, events, from, match->handRuns(), opponents);
  if (!next->newMatch(initialCashText)) return false;
  match = std::move(next);
  match->repaint();
  return true;
}

}  // namespace holdem
