#pragma once
// The log's sentences: what happened in words, as the log panel and the replayer list it
// ("Geek raises 2", "Flop: 7♠ 8♦ 2♣", "Champ wins 24 from the side pot with Two pairs Kings").
#include <string>
#include <vector>

#include "events.h"
#include "history/hand_record.h"

namespace holdem::history {

// One action or post of a seat; the user is addressed as "You".
std::string actionWords(HandActionKind kind, int seat, std::int32_t amount, bool allIn);

// What each seat has put in on the current street, which tells a bet from a raise and what a
// raise is to.
struct StreetBets {
  std::array<std::int32_t, kSeatCount> paid{};
  std::int32_t top = 0;  // the most any seat has put in
};
// The same under the standard rules, which say "bets 2" for the street's first bet and "raises
// to 4" for a raise, and follow bets; other rules keep actionWords' words. A street clears the
// bets and has no words here (streetWords tells it).
std::string bettingWords(RuleSet rules, StreetBets& bets, HandActionKind kind, int seat,
                         std::int32_t amount, bool allIn);
// "New match: every seat has 30", or the span of the seats' chips when they differ.
std::string matchWords(const MatchStartedEvent& e);
// The street and its new cards.
std::string streetWords(Stage street, const Board& board);
// The end of a hand: each winner with the pot taken (named when there are several) and the hand
// shown, then the bets handed back.
std::vector<std::string> endWords(const std::vector<PotResult>& pots,
                                  const std::array<bool, kSeatCount>& shown,
                                  const std::array<std::int32_t, kSeatCount>& strength,
                                  const std::array<std::int32_t, kSeatCount>& returned);

// A line of the log; headings start a match or a hand.
struct LogLine {
  std::string text;
  bool heading = false;
  bool replacesHeading = false;  // it takes the place of the current hand's heading
};

// Follows a match's events and tells each one's lines; it keeps the hand's cards, which the
// streets show.
class LogWords {
public:
  std::vector<LogLine> linesOf(const MatchEvent& event);

  std::vector<LogLine> operator()(const MatchStartedEvent& e);
  std::vector<LogLine> operator()(const HandStartedEvent& e);
  std::vector<LogLine> operator()(const CardsDealtEvent& e);
  std::vector<LogLine> operator()(const ActionEvent& e);
  std::vector<LogLine> operator()(const StreetEvent& e);
  std::vector<LogLine> operator()(const HandEndedEvent& e);
  std::vector<LogLine> operator()(const CashAdjustedEvent& e);

private:
  RuleSet rules_ = RuleSet::Classic;
  StreetBets bets_{};
  HoleCards userHole_{};
  Board board_{};
};

}  // namespace holdem::history
