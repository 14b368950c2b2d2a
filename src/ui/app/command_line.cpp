#include "ui/app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace holdem::ui {

namespace {

// Qt's options that take a value in the next argument, and those that take none. Qt accepts
// them with one dash or two.
constexpr std::array<std::string_view, 14> kQtValueOptions{
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title"};
constexpr std::array<std::string_view, 5> kQtFlags{"reverse", "widgetcount", "nograb", "dograb",
                                                   "sync"};
// Qt also reads these two as -style=NAME and -stylesheet=PATH.
constexpr std::array<std::string_view, 2> kQtJoinedOptions{"style=", "stylesheet="};

// The options that name a file, and where each one goes.
struct PathOption {
  std::string_view name;
  std::string CommandLine::*path;
};
constexpr std::array<PathOption, 3> kPathOptions{{
    {"--settings", &CommandLine::settingsPath},
    {"--preferences", &CommandLine::preferencesPath},
    {"--history", &CommandLine::historyPath},
}};

// The path option arg starts, if any: "--settings" or "--settings=PATH".
const PathOption* pathOptionOf(std::string_view arg) {
  for (const PathOption& option : kPathOptions)
    if (arg == option.name ||
        (arg.starts_with(option.name) && arg.substr(option.name.size()).starts_with('=')))
      return &option;
  return nullptr;
}

bool isOneOf(std::string_view name, const auto& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The option's name without its one or two leading dashes; empty for anything else.
std::string_view qtName(std::string_view arg) {
  if (!arg.starts_with('-')) return {};
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  return arg;
}

bool isQtJoinedOption(std::string_view name) {
  return std::any_of(kQtJoinedOptions.begin(), kQtJoinedOptions.end(),
                     [&](std::string_view prefix) { return name.starts_with(prefix); });
}

CommandLine refuse(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.error = std::move(error);
  return line;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  bool help = false;
  bool version = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const std::string_view name = qtName(arg);
    if (arg == "-h" || arg == "--help" || arg == "--help-all") {
      help = true;
    } else if (arg == "-v" || arg == "--version") {
      version = true;
    } else if (arg == "--startup-time") {
      line.startupTime = true;
    } else if (const PathOption* option = pathOptionOf(arg)) {
      const std::string name(option->name);
      std::string_view path;
      if (arg == option->name) {
        if (i + 1 >= argc) return refuse(name + " needs a PATH");
        path = argv[++i];
      } else {
        path = arg.substr(option->name.size() + 1);
      }
      if (path.empty()) return refuse(name + " needs a PATH, not an empty one");
      line.*option->path = path;
    } else if (isOneOf(name, kQtValueOptions)) {
      if (i + 1 >= argc) return refuse(std::string(arg) + " needs a value");
      ++i;
    } else if (!isOneOf(name, kQtFlags) && !isQtJoinedOption(name)) {
      return refuse("unknown argument '" + std::string(arg) + "'");
    }
  }
  if (help)
    line.action = CommandLine::Action::Help;
  else if (version)
    line.action = CommandLine::Action::Version;
  return line;
}

std::string usageText() {
  return "usage: holdem [--settings PATH] [--preferences PATH] [--history PATH] [--startup-time]\n"
         "              [--help] [--version]\n"
         "Fixed-limit Texas hold'em against seven computer opponents.\n"
         "\n"
         "  --settings PATH  Use the settings file PATH instead of the per-user holdem.ini\n"
         "                   ($XDG_CONFIG_HOME/holdem/holdem.ini, else "
         "~/.config/holdem/holdem.ini).\n"
         "  --preferences PATH  Use PATH for the preferences of the window, the sound and\n"
         "                   what else the game keeps, instead of the per-user preferences.conf.\n"
         "  --history PATH   Record the hands into the hand history PATH instead of the per-user\n"
         "                   one.\n"
         "  --startup-time   Print the milliseconds from the start of the process to the first\n"
         "                   painted table, then quit.\n"
         "  -h, --help       Print this text and quit.\n"
         "  -v, --version    Print the version and quit.\n"
         "Qt's own options, such as -platform NAME and -style NAME, are passed on to Qt.\n";
}

}  // namespace holdem::ui
