#include "settings/startup_load.h"

#include <string_view>

#include "settings/ini_keys.h"
#include "table/card.h"

namespace holdem {
namespace {

constexpr std::int32_t kDefaultBackground = 0;
constexpr std::int32_t kDefaultCash = 1200;
constexpr std::int32_t kDefaultUntil = 600;
constexpr std::int32_t kDefaultInitial = 1200;

constexpr int kNoSeat = -1;

// One key of the start-up load; a row with a seat holds that seat's cash, else field.
struct StartupKey {
  IniKey key;
  std::int32_t fallback;
  std::int32_t StartupSettings::*field;
  int seat;
};

// The order in which start-up reads the keys and writes them back. Seats: 0 You, 1 Freak,
// 2 Geek, 3 Master, 4 Champ, 5 Pinhead, 6 Expert, 7 Robot.
// clang-format off
//   key                  default             field                          seat
constexpr std::array<StartupKey, 12> kStartupKeys{{
    {kBackgroundKey,      kDefaultBackground, &StartupSettings::background,  kNoSeat},
    {kSeatCashKeys[1],    kDefaultCash,       nullptr,                       1},
    {kSeatCashKeys[0],    kDefaultCash,       nullptr,                       0},
    {kSeatCashKeys[2],    kDefaultCash,       nullptr,                       2},
    {kSeatCashKeys[3],    kDefaultCash,       nullptr,                       3},
    {kSeatCashKeys[4],    kDefaultCash,       nullptr,                       4},
    {kSeatCashKeys[5],    kDefaultCash,       nullptr,                       5},
    {kSeatCashKeys[6],    kDefaultCash,       nullptr,                       6},
    {kSeatCashKeys[7],    kDefaultCash,       nullptr,                       7},
    {kUntilKey,           kDefaultUntil,      &StartupSettings::untilMargin, kNoSeat},
    {kInitialCashKey,     kDefaultInitial,    &StartupSettings::initialCash, kNoSeat},
    {kCardBackKey,        kDefaultCardBack,   &StartupSettings::cardBack,    kNoSeat},
}};
// clang-format on

std::int32_t& valueOf(StartupSettings& values, const StartupKey& row) {
  return row.seat == kNoSeat ? values.*row.field : values.cash[static_cast<std::size_t>(row.seat)];
}

}  // namespace

void loadStartupSettings(SettingsStore& store, StartupSettings& values) {
  std::array<SettingKey, kStartupKeys.size()> keys{};
  for (std::size_t i = 0; i < kStartupKeys.size(); ++i)
    keys[i] = {kStartupKeys[i].key.section, kStartupKeys[i].key.key, kStartupKeys[i].fallback};
  std::array<std::int32_t, kStartupKeys.size()> read{};
  auto storeValues = [&] {
    for (std::size_t i = 0; i < kStartupKeys.size(); ++i)
      valueOf(values, kStartupKeys[i]) = read[i];
  };
  try {
    store.loadAndWriteBack(keys, read);
  } catch (...) {
    storeValues();
    throw;
  }
  storeValues();
}

}  // namespace holdem
