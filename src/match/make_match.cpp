#include "match/make_match.h"

#include "match/classic_match.h"
#include "match/standard_match.h"

namespace holdem {

namespace {

std::unique_ptr<Match> makeMatchFrom(RuleSet rules, Desktop& view, EventHub& events,
                                     const TableState& from, bool handRuns, Opponents opponents) {
  if (rules == RuleSet::Standard)
    return std::make_unique<StandardMatch>(view, events, from, handRuns, opponents);
  return std::make_unique<ClassicMatch>(view, events, from, handRuns);
}

}  // namespace

std::unique_ptr<Match> makeMatch(RuleSet rules, Desktop& view, EventHub& events,
                                 Opponents opponents) {
  if (rules == RuleSet::Standard) return std::make_unique<StandardMatch>(view, events, opponents);
  return std::make_unique<ClassicMatch>(view, events);
}

bool newMatchUnderRules(std::unique_ptr<Match>& match, RuleSet chosen, Desktop& view,
                        EventHub& events, std::string_view initialCashText, Opponents opponents) {
  if (match->rules() == chosen) {
    match->chooseOpponents(opponents);
    return match->newMatch(initialCashText);
  }
  // The table as it is shown, with the seats' whole cash.
  TableState from = match->picture();
  from.cash = match->state().cash;
  auto next = makeMatchFrom(chosen, view, events, from, match->handRuns(), opponents);
  if (!next->newMatch(initialCashText)) return false;
  match = std::move(next);
  match->repaint();
  return true;
}

}  // namespace holdem
