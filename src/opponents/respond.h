#pragma once
// An opponent's answer to a waiting bet: call or fold. Each answer takes exactly two rolls.
#include <cstdint>

#include "opponents/judgement.h"
#include "table/random.h"

namespace holdem {

enum class Answer : std::uint8_t { Call, Fold };

// The first roll: true (call) unless it hits the fold percentage of the stage's rule table,
// less 20 and plus the amount to call.
bool callOddsSayCall(const SeatSight& sight, const DecisionInputs& in, Random& random);

// The second roll: a look at the user's hidden hand. True when the seat's strength beats the
// user's gain over the board and the roll beats the AI level's threshold.
bool peekSaysCall(const OpponentInput& in, std::int32_t ownStrength, std::int32_t boardStrength,
                  Random& random);

// The answer of an opponent seat; the caller has checked that it is active. A seat that cannot
// pay the whole amount to call folds.
Answer respond(const OpponentInput& in, Random& random);

// The same on the classic table, for the seat given.
bool callOddsSayCall(const TableState& ts, const DecisionInputs& in, Random& random);
bool peekSaysCall(const TableState& ts, std::int32_t ownStrength, std::int32_t boardStrength,
                  Random& random);
Answer respond(const TableState& ts, int seat, Random& random);

}  // namespace holdem
