#pragma once
// Settings in memory that also record every write in order, so that tests can check which keys a
// handler writes and when. The program's own memory store keeps only the current values. Also the
// names each seat's cash is kept under there.
#include <array>
#include <string>
#include <vector>

#include "settings/memory_settings.h"
#include "table/seats.h"

namespace holdem {

class RecordingSettings : public MemorySettings {
public:
  struct Write {
    std::string section, key;
    std::int32_t value;
  };

  void writeInteger(std::string_view section, std::string_view key, std::int32_t value) override {
    MemorySettings::writeInteger(section, key, value);  // a failed write is not recorded
    writes.push_back({std::string(section), std::string(key), value});
  }

  std::vector<Write> writes;
};

namespace testing {
// The names the memory store keeps each seat's cash under, in seat order.
inline constexpr std::array<const char*, kSeatCount> kCashKeys{
    "cash/player", "cash/freak",   "cash/geek",   "cash/master",
    "cash/champ",  "cash/pinhead", "cash/expert", "cash/robot"};
}  // namespace testing

}  // namespace holdem
