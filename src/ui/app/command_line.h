#pragma once
// The window program's command line, read before the window system starts, so that --help and
// --version work without a display and a bad argument is refused before any window opens.
#include <string>

namespace holdem::ui {

struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  std::string settingsPath;     // empty: the per-user holdem.ini
  std::string preferencesPath;  // empty: the per-user preferences.conf
  std::string historyPath;      // empty: the per-user hand history
  bool startupTime = false;
  std::string error;  // why the line is refused
};

// Reads argv[1..argc-1]. Qt's own options (-platform NAME, -style NAME, ...) are skipped over:
// QApplication takes them out of the arguments after us.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The usage line and one line per option, each ending in a newline.
std::string usageText();

}  // namespace holdem::ui
