/*
 * Turns hands into text in the chosen format and streams them one by one, each but the first
 * preceded by the separator.
 */
#include "history/history_export.h"

#include "history/open_hand_history.h"
#include "history/pokerstars_text.h"

namespace holdem::history {

std::optional<ExportFormat> exportFormatOfName(std::string_view name) {
  if (name == "pokerstars") return ExportFormat::PokerStars;
  if (name == "ohh") return ExportFormat::OpenHandHistory;
  return std::nullopt;
}

std::string exportedHand(ExportFormat format, const HandRecord& hand) {
  // The newline here ends the JSON line; the separator's then leaves the blank one.
  return format == ExportFormat::PokerStars ? pokerStarsText(hand)
                                            : openHandHistoryJson(hand) + "\n";
}

std::string_view handSeparator(ExportFormat format) {
  return format == ExportFormat::PokerStars ? "\n\n" : "\n";
}

void HandExporter::add(const HandRecord& hand) {
  if (!first_) out_ << handSeparator(format_);
  first_ = false;
  out_ << exportedHand(format_, hand);
}

bool HandExporter::finish() {
  // Flushed first, so that a failed write of buffered text shows in the state.
  out_.flush();
  return static_cast<bool>(out_);
}

}  // namespace holdem::history
