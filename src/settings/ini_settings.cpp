#include "settings/ini_settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "settings/atomic_file.h"
#include "settings/ini_text.h"

namespace holdem {

IniSettings::IniSettings(std::string path, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), lockWait_(lockWait) {}

std::int32_t IniSettings::readInteger(std::string_view section, std::string_view key,
                                      std::int32_t fallback) {
  FileText file = readFileText(path_);
  if (file.status != FileText::Status::Ok) return fallback;
  return iniInteger(file.text, section, key).value_or(fallback);
}

void IniSettings::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
  std::string text = std::to_string(value);
  rewriteFile(
      path_, [&](std::string_view old) { return iniWithValue(old, section, key, text); },
      lockWait_);
}

void IniSettings::loadAndWriteBack(std::span<const SettingKey> keys,
                                   std::span<std::int32_t> values) {
  for (std::size_t i = 0; i < keys.size(); ++i) values[i] = keys[i].fallback;
  rewriteFile(
      path_,
      [&](std::string_view old) {
        std::string text(old);
        for (std::size_t i = 0; i < keys.size(); ++i) {
          values[i] = iniInteger(old, keys[i].section, keys[i].key).value_or(keys[i].fallback);
          text = iniWithValue(text, keys[i].section, keys[i].key, std::to_string(values[i]));
        }
        return text;
      },
      lockWait_);
}

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string defaultSettingsPath() {
  std::string config = environment("XDG_CONFIG_HOME");
  if (config.empty() || config.front() != '/') {
    std::string home = environment("HOME");
    if (home.empty()) {
      const passwd* user = ::getpwuid(::getuid());
      if (user && user->pw_dir) home = user->pw_dir;
    }
    config = home + "/.config";
  }
  return config + "/holdem/holdem.ini";
}

}  // namespace holdem
