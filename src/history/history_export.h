#pragma once
// Every finished hand of a history file in one of the export formats, written to a stream.
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "history/hand_record.h"

namespace holdem::history {

class HistoryStore;

enum class ExportFormat { PokerStars, OpenHandHistory };

// What an export format is called, which files hold it and how its hands are written.
struct ExportFormatRow {
  ExportFormat format;
  std::string_view name;       // the driver's --format value
  std::string_view suffix;     // of the file's name, without the dot
  std::string_view shownName;  // what the window's file dialog calls it
  std::string_view separator;  // what goes between two hands
  std::string (*writer)(const HandRecord& hand);
};

// Every export format, in the order of ExportFormat; the first is the default.
std::span<const ExportFormatRow> exportFormats();
const ExportFormatRow& exportFormatRow(ExportFormat format);
std::optional<ExportFormat> exportFormatOfName(std::string_view name);  // "pokerstars", "ohh"
// The formats' names joined by between: "pokerstars|ohh".
std::string exportFormatNames(std::string_view between);

std::string exportedHand(ExportFormat format, const HandRecord& hand);
// What goes between two hands: two blank lines of text, or one blank line between JSON objects.
std::string_view handSeparator(ExportFormat format);

// Writes each hand visited, separated; false when the stream fails.
class HandExporter {
public:
  HandExporter(std::ostream& out, ExportFormat format) : out_(out), format_(format) {}
  void add(const HandRecord& hand);
  bool finish();  // the last line's end, and the stream's state

private:
  std::ostream& out_;
  ExportFormat format_;
  bool first_ = true;
};

}  // namespace holdem::history
