#pragma once
// The statistics of a hand history: every seat's counts, the figures made from them, and the
// user's results (the graph of cumulative net chips, the starting-hand classes). The window and
// holdem-cli --stats both compute them here, one finished hand at a time, oldest first.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "history/hand_record.h"
#include "stats/starting_hands.h"

namespace holdem::stats {

// The sums a seat's figures are made of, over the finished hands it was dealt into.
struct SeatCounts {
  std::int64_t dealt = 0;
  std::int64_t voluntary = 0;      // hands with a call or raise pre-flop
  std::int64_t preFlopRaises = 0;  // hands with a raise pre-flop
  std::int64_t laterRaises = 0;    // raises on the flop, turn and river
  std::int64_t laterCalls = 0;
  std::int64_t sawFlop = 0;        // hands still in when the flop came
  std::int64_t showdowns = 0;      // of those, still in at a contested showdown
  std::int64_t showdownsWon = 0;   // of those, paid by a win
  std::int64_t handsWon = 0;       // paid by a win, at a showdown or not
  std::int64_t net = 0;            // chips received by wins minus chips paid
  double allInAdjusted = 0;        // the net with all-in pots shared by equity (all_in_adjusted.h)
  double bigBets = 0;              // the sum of each hand's net in that hand's big bets
  std::int64_t biggestPotWon = 0;  // the most chips received by wins in one hand
};

// The figures of one seat; none where the denominator is 0.
struct SeatFigures {
  std::int64_t dealt = 0;
  std::optional<double> vpip, pfr, af, wtsd, wsd;
  std::int64_t net = 0;
  double allInAdjusted = 0;
  std::optional<double> bbPer100;
};

SeatFigures figuresOf(const SeatCounts& counts);

// The user's results with one class of starting hands.
struct ClassResult {
  std::int64_t hands = 0;
  std::int64_t net = 0;
};

// The user's cumulative net chips after each hand, all of it and split by whether the user was
// still in at a contested showdown.
struct GraphPoint {
  std::int64_t total = 0;
  std::int64_t atShowdown = 0;
  std::int64_t withoutShowdown = 0;
  double allInAdjusted = 0;  // the net with all-in pots shared by equity
};

struct Statistics {
  std::int64_t hands = 0;
  std::array<SeatCounts, kSeatCount> seats{};
  std::array<ClassResult, kStartingHandClasses> classes{};  // by classIndexOf
  std::vector<GraphPoint> graph;                            // one point per hand, in order
  std::vector<std::int64_t> matchStarts;                    // the hands (from 0) that start a match
  std::int64_t lastId = 0;     // the newest hand's row in the history file
  std::int64_t lastMatch = 0;  // the match row of the newest hand
};

// The user's results by shape of starting hand: pairs, suited, offsuit (HandShape's order).
std::array<ClassResult, 3> resultsByShape(const Statistics& stats);

// Adds one finished hand (a showdown or an uncontested win) to the statistics.
void addHand(Statistics& stats, const history::HandRecord& hand);

}  // namespace holdem::stats
