#pragma once
// The driver under --rules standard: the commands whose handlers differ from the classic ones,
// and the JSON line with the fields a standard table adds.
#include <optional>
#include <string>
#include <string_view>

#include "cli/session.h"
#include "present/table_texts.h"

namespace holdem::cli {

// The line of a table with the texts shown of it.
std::string tableLine(const Session& s, const TableState& ts, const TableTexts& texts,
                      std::string_view cmd);

// The classic line of the standard table (its texts as the standard rules show them), with the
// standard fields after it (README.md lists them).
std::string standardStateLine(const Session& s, std::string_view cmd);

// Runs deal, check, raise, fold, newgame and enter with the standard handlers; nothing for the
// commands that run the same handlers under both rule sets.
std::optional<std::string> runStandardCommand(Session& s, std::string_view cmd,
                                              std::string_view arg);

}  // namespace holdem::cli
