#pragma once
// What the window and the driver show of a standard hand: the classic table's texts, with the
// standard labels, the amount to call on the Call button, Bet or Raise, and for each seat its bet
// in the round, the dealer button and whose turn it is.
#include <array>
#include <string>

#include "present/table_texts.h"
#include "standard/standard_table.h"

namespace holdem::standard {

struct StandardTexts {
  TableTexts table;
  std::array<std::string, kSeatCount> roundBet;  // "" when the seat has put nothing in
  std::array<bool, kSeatCount> dealer{};
  std::array<bool, kSeatCount> toAct{};
};

std::string actionText(SeatAction action, int seat);

// The result line of a showdown whose pots went to different winners, naming each pot's:
// "Freak wins the main pot, Geek the side pot"; "" when every pot went to the same seats, whose
// line is then the classic one.
std::string potsResultLine(const StandardTable& st);

StandardTexts standardTexts(const StandardTable& st);

}  // namespace holdem::standard
