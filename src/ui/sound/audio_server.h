#pragma once
// Whether a sound server is there before Qt Multimedia is loaded to ask it: Qt's audio on Linux
// goes through PulseAudio (or PipeWire's PulseAudio service), and without one it only prints
// warnings. Looked for where the PulseAudio client looks: $PULSE_SERVER, the socket in the
// runtime folder (without XDG_RUNTIME_DIR, the "-runtime" folders of the pulse configuration
// folder), and the system-wide socket.
#include <functional>
#include <string>
#include <vector>

namespace holdem::ui {

struct AudioEnvironment {
  std::string pulseServer;  // $PULSE_SERVER
  std::string runtimeDir;   // $XDG_RUNTIME_DIR
  std::string configHome;   // $XDG_CONFIG_HOME, else ~/.config
};

struct AudioFiles {
  std::function<bool(const std::string& path)> isSocket;
  std::function<std::vector<std::string>(const std::string& folder)> entries;  // names in folder
};

bool soundServerMayBeThere(const AudioEnvironment& env, const AudioFiles& files);

// The same for this process's environment and file system.
bool soundServerMayBeThere();

}  // namespace holdem::ui
