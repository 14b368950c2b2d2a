#pragma once
// How a hand record's lists are written into the history file's text columns: numbers and
// cards separated by blanks, actions as short codes. Reading back gives none for text that is
// not in this form.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/hand_record.h"

namespace holdem::history {

std::string seatNumbersText(const std::array<std::int32_t, kSeatCount>& values);
std::optional<std::array<std::int32_t, kSeatCount>> seatNumbersOfText(std::string_view text);

std::int64_t seatMask(const std::array<bool, kSeatCount>& seats);
std::array<bool, kSeatCount> seatsOfMask(std::int64_t mask);

std::string holeCardsText(const std::array<HoleCards, kSeatCount>& hole);
std::optional<std::array<HoleCards, kSeatCount>> holeCardsOfText(std::string_view text);
std::string boardText(const Board& board);
std::optional<Board> boardOfText(std::string_view text);

// One word per action: kind code, seat digit, stage digit, ':' and the amount, '!' after an
// all-in ("c31:2", "r52:40!").
std::string actionsText(const std::vector<HandAction>& actions);
std::optional<std::vector<HandAction>> actionsOfText(std::string_view text);

// One word per pot: its amount, the mask of the seats that could win it and each seat's share
// ("30:7:0,30,0,0,0,0,0,0").
std::string potsText(const std::vector<PotResult>& pots);
std::optional<std::vector<PotResult>> potsOfText(std::string_view text);

}  // namespace holdem::history
