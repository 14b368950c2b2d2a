#pragma once
// What the options boxes accept: the initial cash and the play-until margin are whole numbers in
// one range. The messages that refuse other text, and the line a window adds to them to say what
// is accepted, are defined here once for both rule sets' handlers and the window.
#include <cstdint>
#include <string>
#include <string_view>

namespace holdem {

constexpr std::int32_t kLowestOptionValue = 100;
constexpr std::int32_t kHighestOptionValue = 1000000;

constexpr std::string_view kOptionsCaption = "Options";
constexpr std::string_view kInvalidValueText = "Invalid value";         // not a whole number
constexpr std::string_view kOffLimitsText = "the value is off limits";  // outside the range

constexpr bool isAcceptedOptionValue(std::int32_t value) {
  return value >= kLowestOptionValue && value <= kHighestOptionValue;
}

// The line that says what the boxes accept, for a refusal of the options; "" for any other
// message.
inline std::string acceptedRangeLine(std::string_view text, std::string_view caption) {
  if (caption != kOptionsCaption || (text != kInvalidValueText && text != kOffLimitsText))
    return {};
  return "Enter a whole number from " + std::to_string(kLowestOptionValue) + " to " +
         std::to_string(kHighestOptionValue);
}

}  // namespace holdem
