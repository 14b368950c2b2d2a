#pragma once
// A hand as PokerStars-style hand-history text, the layout that hand-history parsers and tracking
// tools import. Only cards that were shown are written, the user's always. Where the game's own
// rules put chips into the pot that no seat paid, or leave chips in it, a summary line says so.
#include <string>

#include "history/hand_record.h"

namespace holdem::history {

// The hand's text, lines ending in "\n"; every hand is at the one table kTableName names.
std::string pokerStarsText(const HandRecord& hand);

// "YYYY/MM/DD HH:MM:SS" of a time in seconds since 1970 UTC.
std::string utcDateTime(std::int64_t seconds);

}  // namespace holdem::history
