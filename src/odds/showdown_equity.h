#pragma once
// The equity engine: 2 to 8 players, each a fixed hand, a range or a random hand, on a board of
// 0, 3, 4 or 5 cards with dead cards left out. Exact where the cases are few enough (the boards
// are enumerated by rank classes, with the suits that cannot make a flush merged and weighted),
// otherwise sampled to a standard error, split over threads with a generator stream each.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "odds/cards.h"
#include "odds/range.h"

namespace holdem::odds {

constexpr int kMinPlayers = 2;
constexpr int kMaxPlayers = 8;

// One player's possible hole cards, before the other players' cards are known each as likely as
// its weight says (all alike when there are no weights). A fixed hand is a list of one.
struct PlayerCards {
  std::vector<Combo> combos;
  bool random = false;           // every two cards not otherwise known
  std::vector<float> weights{};  // one per combination, or none; a weight of 0 leaves it out
  friend bool operator==(const PlayerCards&, const PlayerCards&) = default;
};

struct EquityQuery {
  std::vector<PlayerCards> players;
  std::vector<CardIndex> board;  // 0, 3, 4 or 5 cards
  std::vector<CardIndex> dead;
  friend bool operator==(const EquityQuery&, const EquityQuery&) = default;
};

// What a player's standard error is of: the expected share of the pot, or the chance of the
// whole pot alone.
enum class ErrorOf { Equity, Win };

struct EquityOptions {
  double targetError = 0.001;              // the largest equity's standard error to reach
  std::uint64_t maxSamples = 200'000'000;  // sampling stops here at the latest
  std::optional<std::uint64_t> seed;       // none: a fresh seed
  int threads = 0;                         // 0: every core
  std::uint64_t exactBudget = 1'500'000;   // the most board classes to enumerate exactly
  bool sampleAlways = false;               // sample even where enumerating is cheap
  std::chrono::microseconds timeLimit{};   // zero: none; a limit makes the run machine-bound
  int errorPlayer = -1;  // the player whose error must reach the target; -1: every player
  // The player whose figures are wanted, the others' left at 0 so that the counting may skip
  // what only they need; -1: every player's.
  int onlyPlayer = -1;
  ErrorOf errorOf = ErrorOf::Equity;
  std::function<void(const struct EquityAnswer&)> progress;  // after each round of samples
};

struct PlayerEquity {
  double win = 0;     // the whole pot alone
  double tie = 0;     // a share of it
  double equity = 0;  // the expected share
  double standardError = 0;
};

struct EquityAnswer {
  std::vector<PlayerEquity> players;
  bool exact = true;
  std::uint64_t trials = 0;  // deals enumerated (weighted) or samples drawn
  double standardError = 0;  // the largest of the players'; 0 when exact
  int threads = 1;
  double ms = 0;
  bool cancelled = false;
};

struct EquityOutcome {
  std::optional<EquityAnswer> answer;
  std::string error;  // why the query has no answer, when it has none
  int player = -1;    // the player the error is about, if one
};

// Options for an answer within about 100 us on one core, for decisions during play: exact when
// at most about 10,000 board classes (a hand against a range of up to ~100 combinations on the
// flop, or any range on the turn and river), otherwise 3,000 seeded samples.
EquityOptions quickEquityOptions(std::uint64_t seed);

// Known cards are checked (a card twice is an error), the ranges are cut by the known cards and
// must not be empty, and some deal of the ranges must use every card once.
EquityOutcome computeShowdownEquity(const EquityQuery& query, const EquityOptions& options = {},
                                    std::stop_token stop = {});

// A player from text: a hand ("AhKh"), "random", or a range (range.h); none when malformed.
std::optional<PlayerCards> playerFromText(std::string_view text);

}  // namespace holdem::odds
