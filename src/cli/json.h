#pragma once
// Just enough JSON writing for the driver's output lines.
#include <string>
#include <string_view>

namespace holdem::cli {

// Appends text as a JSON string literal, quotes included.
void appendJsonString(std::string& out, std::string_view text);

// A number with two decimals, as the summaries print rates ("-12.34").
std::string jsonNumber(double value);

}  // namespace holdem::cli
