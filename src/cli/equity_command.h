#pragma once
// --odds and --equity answered: the engine's answer to the command line's question as one JSON
// object, or the reason the engine has none.
#include <string>

#include "cli/odds_arguments.h"

namespace holdem::cli {

struct EquityReply {
  std::string json;   // without the line's end
  std::string error;  // when the engine refuses the question: "the card Ah is given twice"
};

EquityReply answerEquity(const EquityRun& run);

}  // namespace holdem::cli
