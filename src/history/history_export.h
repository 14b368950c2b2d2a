#pragma once
// Every finished hand of a history file in one of the two export formats, written to a stream.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "history/hand_record.h"

namespace holdem::history {

class HistoryStore;

enum class ExportFormat { PokerStars, OpenHandHistory };
std::optional<ExportFormat> exportFormatOfName(std::string_view name);  // "pokerstars", "ohh"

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
