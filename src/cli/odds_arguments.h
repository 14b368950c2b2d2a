#pragma once
// The values of --odds and --equity, checked one by one so that a refusal says what is wrong,
// made into one question for the equity engine.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "odds/showdown_equity.h"

namespace holdem::cli {

// A question for the equity engine from the command line.
struct EquityRun {
  enum class Output { UserOdds, Players };  // --odds' object, or --equity's
  Output output = Output::Players;
  std::vector<std::string> inputs;  // --equity: each player as typed
  odds::EquityQuery query;
  odds::EquityOptions options;
};

struct OddsArguments {
  std::string hole;                  // --odds
  std::optional<std::string> board;  // --board
  std::optional<int> opponents;      // --opponents
};

// The question of --odds with its seed and samples, or the refusal as "--OPTION: REASON".
struct EquityRunOrError {
  std::optional<EquityRun> run;
  std::string error;
};
EquityRunOrError oddsRun(const OddsArguments& arguments);

// Adds one player of --equity (a hand, a range or random); the reason when it is none.
std::optional<std::string> addEquityPlayer(std::string_view text, EquityRun& run);

// Card text for --board or --dead under --equity; a card given twice is left for the engine to
// name. The reason when it is not a list of cards.
std::optional<std::string> readEquityCards(std::string_view text,
                                           std::vector<odds::CardIndex>& cards);

}  // namespace holdem::cli
