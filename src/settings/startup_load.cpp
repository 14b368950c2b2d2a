#include "settings/startup_load.h"

#include <string_view>

namespace holdem {
namespace {

constexpr std::int32_t kDefaultBackground = 0;
constexpr std::int32_t kDefaultCash = 1200;
constexpr std::int32_t kDefaultUntil = 600;
constexpr std::int32_t kDefaultInitial = 1200;
constexpr std::int32_t kDefaultCardBack = 52;  // the Egypt back

constexpr int kNoSeat = -1;

// One key of the start-up load; a row with a seat holds that seat's cash, else field.
struct StartupKey {
  std::string_view section;
  std::string_view key;
  std::int32_t fallback;
  std::int32_t StartupSettings::*field;
  int seat;
};

// The order in which start-up reads the keys and writes them back. Seats: 0 You, 1 Freak,
// 2 Geek, 3 Master, 4 Champ, 5 Pinhead, 6 Expert, 7 Robot.
// clang-format off
//   section       key        default             field                         seat
constexpr std::array<StartupKey, 12> kStartupKeys{{
    {"Background", "Color",   kDefaultBackground, &StartupSettings::background,  kNoSeat},
    {"Cash",       "freak",   kDefaultCash,       nullptr,                      1},
    {"Cash",       "player",  kDefaultCash,       nullptr,                      0},
    {"Cash",       "geek",    kDefaultCash,       nullptr,                      2},
    {"Cash",       "master",  kDefaultCash,       nullptr,                      3},
    {"Cash",       "champ",   kDefaultCash,       nullptr,                      4},
    {"Cash",       "pinhead", kDefaultCash,       nullptr,                      5},
    {"Cash",       "expert",  kDefaultCash,       nullptr,                      6},
    {"Cash",       "robot",   kDefaultCash,       nullptr,                      7},
    {"Cash",       "until",   kDefaultUntil,      &StartupSettings::untilMargin, kNoSeat},
    {"Cash",       "initial", kDefaultInitial,    &StartupSettings::initialCash, kNoSeat},
    {"Card",       "back",    kDefaultCardBack,   &StartupSettings::cardBack,    kNoSeat},
}};
// clang-format on

std::int32_t& valueOf(StartupSettings& values, const StartupKey& row) {
  return row.seat == kNoSeat ? values.*row.field : values.cash[static_cast<std::size_t>(row.seat)];
}

}  // namespace

void loadStartupSettings(SettingsStore& store, StartupSettings& values) {
  std::array<SettingKey, kStartupKeys.size()> keys{};
  for (std::size_t i = 0; i < kStartupKeys.size(); ++i)
    keys[i] = {kStartupKeys[i].section, kStartupKeys[i].key, kStartupKeys[i].fallback};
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
