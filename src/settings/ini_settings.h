#pragma once
// holdem.ini on disk: sections and keys in any letter case, one key written at a time, every
// other line kept as it was. Nothing is cached: each read reads the file, each write re-reads it
// under a lock (so that another running copy's keys are kept) and replaces it atomically.
// A missing or unreadable file reads as empty; a failed write raises SettingsWriteError(path).
#include <chrono>
#include <string>

#include "settings/atomic_file.h"
#include "settings/settings_store.h"

namespace holdem {

class IniSettings : public SettingsStore {
public:
  // lockWait: how long a write waits for another process's lock; tests shorten it.
  explicit IniSettings(std::string path, std::chrono::milliseconds lockWait = kLockWait);
  std::int32_t readInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) override;
  void writeInteger(std::string_view section, std::string_view key, std::int32_t value) override;
  // The reads and the write-back in one locked rewrite of the file.
  void loadAndWriteBack(std::span<const SettingKey> keys, std::span<std::int32_t> values) override;
  const std::string& path() const { return path_; }

private:
  std::string path_;
  std::chrono::milliseconds lockWait_;
};

// $XDG_CONFIG_HOME/holdem/holdem.ini, or $HOME/.config/holdem/holdem.ini when XDG_CONFIG_HOME is
// unset, empty or relative (the base-directory rules say a relative one is to be ignored); the
// password database's home folder stands in when HOME is unset or empty too.
std::string defaultSettingsPath();

}  // namespace holdem
