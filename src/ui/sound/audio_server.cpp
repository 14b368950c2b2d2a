#include "ui/sound/audio_server.h"

#include <sys/stat.h>

#include <QDir>
#include <cstdlib>
#include <vector>

namespace holdem::ui {
namespace {

constexpr const char* kSocket = "/pulse/native";
constexpr const char* kSystemSockets[] = {"/run/pulse/native", "/var/run/pulse/native"};
constexpr std::string_view kRuntimeSuffix = "-runtime";

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

bool soundServerMayBeThere(const AudioEnvironment& env, const AudioFiles& files) {
  if (!env.pulseServer.empty()) return true;
  if (!env.runtimeDir.empty()) {
    if (files.isSocket(env.runtimeDir + kSocket)) return true;
  } else if (!env.configHome.empty()) {
    const std::string pulse = env.configHome + "/pulse";
    for (const std::string& name : files.entries(pulse))
      if (name.ends_with(kRuntimeSuffix) && files.isSocket(pulse + "/" + name + "/native"))
        return true;
  }
  for (const char* path : kSystemSockets)
    if (files.isSocket(path)) return true;
  return false;
}

bool soundServerMayBeThere() {
  AudioEnvironment env{environment("PULSE_SERVER"), environment("XDG_RUNTIME_DIR"),
                       environment("XDG_CONFIG_HOME")};
  if (env.configHome.empty() && !environment("HOME").empty())
    env.configHome = environment("HOME") + "/.config";
  const AudioFiles files{
      [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
      },
      [](const std::string& folder) {
        std::vector<std::string> names;
        for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Dirs))
          names.push_back(name.toStdString());
        return names;
      }};
  return soundServerMayBeThere(env, files);
}

}  // namespace holdem::ui
