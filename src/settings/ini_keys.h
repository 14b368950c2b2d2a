#pragma once
// The twelve keys of holdem.ini, each named once: the start-up load, the handlers that write a
// key and the kept match take them from here.
#include <array>
#include <cstdint>
#include <string_view>

#include "settings/settings_store.h"
#include "table/seats.h"

namespace holdem {

struct IniKey {
  std::string_view section, key;
};

inline constexpr IniKey kBackgroundKey{"Background", "Color"};
inline constexpr IniKey kUntilKey{"Cash", "until"};
inline constexpr IniKey kInitialCashKey{"Cash", "initial"};
inline constexpr IniKey kCardBackKey{"Card", "back"};
// Each seat's cash, in seat order.
inline constexpr std::array<IniKey, kSeatCount> kSeatCashKeys{{{"Cash", "player"},
                                                               {"Cash", "freak"},
                                                               {"Cash", "geek"},
                                                               {"Cash", "master"},
                                                               {"Cash", "champ"},
                                                               {"Cash", "pinhead"},
                                                               {"Cash", "expert"},
                                                               {"Cash", "robot"}}};

inline void writeSetting(SettingsStore& settings, const IniKey& key, std::int32_t value) {
  settings.writeInteger(key.section, key.key, value);
}

}  // namespace holdem
