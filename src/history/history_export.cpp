/*
 * Turns hand records into export text through one constexpr table, whose rows pair a format's
 * names and separator with its writer function. The lookups and HandExporter all read that table,
 * so a format's behaviour is set by its row alone. An exporter takes hands through add in output
 * order, then finish reports whether the stream took them.
 */
#include "history/history_export.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "history/open_hand_history.h"
#include "history/pokerstars_text.h"

namespace holdem::history {
namespace {

// One JSON object a line.
std::string openHandHistoryLine(const HandRecord& hand) { return openHandHistoryJson(hand) + "\n"; }

using enum ExportFormat;

// clang-format off
//   format           name          suffix shown name               separator writer
constexpr std::array<ExportFormatRow, 2> kExportFormats{{
    {PokerStars,      "pokerstars", "txt", "PokerStars-style text", "\n\n",    pokerStarsText},
    {OpenHandHistory, "ohh",        "ohh", "Open Hand History",     "\n",      openHandHistoryLine},
}};
// clang-format on

// exportFormatRow reads a format's row at its enumerator; the driver finds a format by its name
// and the window by its shown name.
constexpr bool rowsInOrderAndNamedOnce() {
  for (std::size_t i = 0; i < kExportFormats.size(); ++i) {
    if (kExportFormats[i].format != static_cast<ExportFormat>(i)) return false;
    // Looking only at earlier rows still compares each pair once.
    for (std::size_t j = 0; j < i; ++j)
      if (kExportFormats[j].name == kExportFormats[i].name ||
          kExportFormats[j].shownName == kExportFormats[i].shownName)
        return false;
  }
  return true;
}
static_assert(rowsInOrderAndNamedOnce());

}  // namespace

std::span<const ExportFormatRow> exportFormats() { return kExportFormats; }

const ExportFormatRow& exportFormatRow(ExportFormat format) {
  // at() throws std::out_of_range for a value cast from outside the enum.
  return kExportFormats.at(static_cast<std::size_t>(format));
}

std::optional<ExportFormat> exportFormatOfName(std::string_view name) {
  const auto row = std::ranges::find(kExportFormats, name, &ExportFormatRow::name);
  // The match is exact and case-sensitive: "ohh" is found, "OHH" gives none.
  if (row == kExportFormats.end()) return std::nullopt;
  return row->format;
}

std::string exportFormatNames(std::string_view between) {
  std::string names;
  for (const ExportFormatRow& row : kExportFormats) {
    if (!names.empty()) names += between;
    names += row.name;
  }
  return names;
}

std::string exportedHand(ExportFormat format, const HandRecord& hand) {
  return exportFormatRow(format).writer(hand);
}

std::string_view handSeparator(ExportFormat format) { return exportFormatRow(format).separator; }

void HandExporter::add(const HandRecord& hand) {
  // Written before each hand but the first, so no separator trails the last one and an export
  // without hands stays empty.
  if (!first_) out_ << handSeparator(format_);
  first_ = false;
  out_ << exportedHand(format_, hand);
}

bool HandExporter::finish() {
  // Flushed before the state is read, so that an error in writing buffered text still counts.
  out_.flush();
  return static_cast<bool>(out_);
}

}  // namespace holdem::history
