#pragma once
// Settings held in memory: for tests, benchmarks and runs that keep no file. Only the current
// value of each key is kept, so that a long simulation runs in constant memory.
#include <map>
#include <string>
#include <utility>

#include "errors.h"
#include "settings/settings_store.h"

namespace holdem {

class MemorySettings : public SettingsStore {
public:
  std::int32_t readInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) override {
    auto it = values.find(name(section, key));
    return it == values.end() ? fallback : it->second;
  }
  void writeInteger(std::string_view section, std::string_view key, std::int32_t value) override {
    if (failWrites) throw SettingsWriteError(path);
    values[name(section, key)] = value;
  }

  std::map<std::string, std::int32_t> values;  // "section/key", names in lower case
  bool failWrites = false;
  std::string path = "holdem.ini";

private:
  static std::string name(std::string_view section, std::string_view key) {
    std::string n = std::string(section) + "/" + std::string(key);
    for (char& c : n)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return n;
  }
};

}  // namespace holdem
