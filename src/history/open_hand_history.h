#pragma once
// A hand as an Open Hand History object (version 1.4 of the format): {"ohh": {...}} on one line,
// fixed limit, chips as the currency's units; a raise's amount is the chips that action added.
#include <string>

#include "history/hand_record.h"

namespace holdem::history {

inline constexpr std::string_view kOpenHandHistoryVersion = "1.4.7";

std::string openHandHistoryJson(const HandRecord& hand);

}  // namespace holdem::history
