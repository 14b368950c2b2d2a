#include "ui/app/kept_match.h"

#include <optional>
#include <string_view>

#include "settings/ini_keys.h"
#include "table/table_state.h"

namespace holdem::ui {
namespace {

// The holdem.ini keys whose values a kept match replaces at start-up, and where they come from.
struct KeptKey {
  IniKey key;
  int seat;                        // a seat's cash, or kNotASeat
  std::int32_t KeptMatch::*field;  // else this value
};
constexpr int kNotASeat = -1;

// clang-format off
//   key                 seat         field
constexpr std::array<KeptKey, 10> kKeptKeys{{
    {kSeatCashKeys[0],   You,         nullptr},
    {kSeatCashKeys[1],   Freak,       nullptr},
    {kSeatCashKeys[2],   Geek,        nullptr},
    {kSeatCashKeys[3],   Master,      nullptr},
    {kSeatCashKeys[4],   Champ,       nullptr},
    {kSeatCashKeys[5],   Pinhead,     nullptr},
    {kSeatCashKeys[6],   Expert,      nullptr},
    {kSeatCashKeys[7],   Robot,       nullptr},
    {kInitialCashKey,    kNotASeat,   &KeptMatch::initialCash},
    {kUntilKey,          kNotASeat,   &KeptMatch::untilMargin},
}};
// clang-format on

std::optional<std::int32_t> keptValue(const KeptMatch& kept, const SettingKey& key) {
  for (const KeptKey& row : kKeptKeys) {
    if (row.key.section != key.section || row.key.key != key.key) continue;
    return row.seat == kNotASeat ? kept.*row.field : kept.cash[static_cast<std::size_t>(row.seat)];
  }
  return std::nullopt;
}

}  // namespace

void KeptMatchRecorder::onMatchEvent(const MatchEvent& event) {
  if (std::holds_alternative<MatchStartedEvent>(event)) {
    cash_.reset();
  } else if (const auto* started = std::get_if<HandStartedEvent>(&event)) {
    cash_ = started->cash;  // before the blinds: a hand left unfinished is void
  } else if (const auto* adjusted = std::get_if<CashAdjustedEvent>(&event)) {
    // Cash set outside play stands even if the hand is void.
    if (cash_ && adjusted->seat >= 0 && adjusted->seat < kSeatCount)
      (*cash_)[static_cast<std::size_t>(adjusted->seat)] = adjusted->cash;
  } else if (const auto* ended = std::get_if<HandEndedEvent>(&event)) {
    if (ended->ending != HandEnding::Abandoned) cash_ = ended->cash;
    if (handEnded_) handEnded_();
  }
}

std::int32_t KeptMatchStore::readInteger(std::string_view section, std::string_view key,
                                         std::int32_t fallback) {
  return file_.readInteger(section, key, fallback);
}

void KeptMatchStore::writeInteger(std::string_view section, std::string_view key,
                                  std::int32_t value) {
  file_.writeInteger(section, key, value);
}

void KeptMatchStore::loadAndWriteBack(std::span<const SettingKey> keys,
                                      std::span<std::int32_t> values) {
  file_.loadAndWriteBack(keys, values);  // the file is read and written back as ever
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (const auto kept = keptValue(kept_, keys[i])) values[i] = *kept;
}

}  // namespace holdem::ui
