#pragma once
// The driver's --equity command: the equity of 2 to 8 hands or ranges, printed as one JSON object.

namespace holdem::cli {

// Whether the command line holds --equity anywhere.
bool asksForEquity(int argc, char** argv);

// Runs --equity with the whole command line; returns the exit code (2 for bad input).
int runEquityCommand(int argc, char** argv);

}  // namespace holdem::cli
