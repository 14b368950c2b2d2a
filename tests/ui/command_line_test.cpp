// The window program's command line, read before the window system starts.
#include "ui/app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace holdem::ui {
namespace {

using Action = CommandLine::Action;

CommandLine parse(const std::vector<const char*>& args) {
  std::vector<const char*> argv{"holdem"};
  argv.insert(argv.end(), args.begin(), args.end());
  return parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

struct LineCase {
  std::vector<const char*> args;
  Action action;
  std::string settingsPath;
  bool startupTime;
};

const LineCase kLines[] = {
    {{}, Action::Run, "", false},
    {{"--settings", "/tmp/h.ini"}, Action::Run, "/tmp/h.ini", false},
    {{"--settings=/tmp/h.ini"}, Action::Run, "/tmp/h.ini", false},
    {{"--settings", "a.ini", "--settings", "b.ini"}, Action::Run, "b.ini", false},
    {{"--settings", "--startup-time"}, Action::Run, "--startup-time", false},  // a path like any
    {{"--startup-time", "--settings", "x"}, Action::Run, "x", true},
    {{"-h"}, Action::Help, "", false},
    {{"--help"}, Action::Help, "", false},
    {{"--help-all"}, Action::Help, "", false},
    {{"-v"}, Action::Version, "", false},
    {{"--version"}, Action::Version, "", false},
    {{"--version", "--help"}, Action::Help, "", false},
    // Qt's own options and their values are left to QApplication.
    {{"-platform", "offscreen"}, Action::Run, "", false},
    {{"--platform", "xcb", "-reverse"}, Action::Run, "", false},
    {{"-style=fusion", "-style", "fusion", "--settings", "s.ini"}, Action::Run, "s.ini", false},
    {{"-qwindowgeometry", "800x500+0+0", "-display", ":1"}, Action::Run, "", false},
    // Refused, even with --help: the line as a whole is wrong.
    {{"foo"}, Action::Refuse, "", false},
    {{"--help", "foo"}, Action::Refuse, "", false},
    {{"--settings"}, Action::Refuse, "", false},
    {{"--settings", ""}, Action::Refuse, "", false},
    {{"--settings="}, Action::Refuse, "", false},
    {{"-settings", "x"}, Action::Refuse, "", false},
    {{"--startup"}, Action::Refuse, "", false},
    {{"-V"}, Action::Refuse, "", false},
    {{"-"}, Action::Refuse, "", false},
    {{"--"}, Action::Refuse, "", false},
    {{"-platform"}, Action::Refuse, "", false},
    {{"-style:fusion"}, Action::Refuse, "", false},
};

TEST(CommandLine, ReadsTheOptionsAndRefusesAnythingElse) {
  for (const LineCase& row : kLines) {
    std::string line;
    for (const char* arg : row.args) line += std::string(" '") + arg + "'";
    SCOPED_TRACE("holdem" + line);
    const CommandLine parsed = parse(row.args);
    EXPECT_EQ(parsed.action, row.action);
    if (row.action == Action::Refuse) {
      EXPECT_FALSE(parsed.error.empty());
    } else {
      EXPECT_EQ(parsed.settingsPath, row.settingsPath);
      EXPECT_EQ(parsed.startupTime, row.startupTime);
    }
  }
}

TEST(CommandLine, RefusalNamesTheArgument) {
  EXPECT_EQ(parse({"--settings", "x", "foo"}).error, "unknown argument 'foo'");
}

TEST(CommandLine, UsageNamesEveryOption) {
  const std::string usage = usageText();
  EXPECT_EQ(usage.rfind("usage: holdem ", 0), 0u);
  for (const char* option : {"--settings PATH", "--startup-time", "-h, --help", "-v, --version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace holdem::ui
