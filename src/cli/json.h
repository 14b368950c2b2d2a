#pragma once
// The driver's lines are written with the game's one JSON writer.
#include <string>
#include <string_view>

#include "json/json_writer.h"

namespace holdem::cli {

// Appends text as a JSON string literal, quotes included.
inline void appendJsonString(std::string& out, std::string_view text) {
  json::appendString(out, text);
}

}  // namespace holdem::cli
