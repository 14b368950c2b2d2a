#pragma once
// The one place that makes a match from the rule set chosen.
#include <memory>
#include <string_view>

#include "match/match.h"

namespace holdem {

// A match of the rules given on the window's view, telling its events to `events`, with the
// opponents chosen (the standard rules only).
std::unique_ptr<Match> makeMatch(RuleSet rules, Desktop& view, EventHub& events,
                                 Opponents opponents = Opponents::Classic);

// New game under the rules chosen. Under the match's own rules it is the match's New game; under
// other rules a match of those rules takes over the options, the generator and the cash, and
// replaces the match only once the question is answered Yes. True when a new match has started.
bool newMatchUnderRules(std::unique_ptr<Match>& match, RuleSet chosen, Desktop& view,
                        EventHub& events, std::string_view initialCashText,
                        Opponents opponents = Opponents::Classic);

}  // namespace holdem
