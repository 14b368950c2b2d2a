#pragma once
// The start-up load: the twelve keys in order, with their defaults, then all written back.
#include <array>
#include <cstdint>

#include "settings/settings_store.h"

namespace holdem {

constexpr int kCashKeyCount = 8;  // one per seat, in seat order

// The values of the twelve keys; each missing or unreadable key has its default.
struct StartupSettings {
  std::int32_t background = 0;
  std::array<std::int32_t, kCashKeyCount> cash{};
  std::int32_t untilMargin = 0;
  std::int32_t initialCash = 0;
  std::int32_t cardBack = 0;
};

// Fills values from the store, then writes every key back as read. The values are filled even
// when the write-back fails, which raises SettingsWriteError.
void loadStartupSettings(SettingsStore& store, StartupSettings& values);

}  // namespace holdem
