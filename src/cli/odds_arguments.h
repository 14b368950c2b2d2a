#pragma once
// The cards and numbers of --odds, checked one by one so that a refusal says what is wrong.
#include <optional>
#include <string>
#include <string_view>

#include "odds/equity.h"

namespace holdem::cli {

struct OddsArguments {
  std::string hole;                  // --odds
  std::optional<std::string> board;  // --board
  std::optional<int> opponents;      // --opponents
  std::optional<int> samples;        // --samples
};

// The request, or the refusal as "--OPTION: REASON".
struct OddsRequestOrError {
  std::optional<odds::EquityRequest> request;
  std::string error;
};

OddsRequestOrError oddsRequest(const OddsArguments& arguments);

}  // namespace holdem::cli
