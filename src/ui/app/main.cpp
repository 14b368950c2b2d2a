// holdem: the window program.
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>

#include "errors.h"
#include "history/history_store.h"
#include "settings/ini_settings.h"
#include "ui/app/app_icon.h"
#include "ui/app/app_style.h"
#include "ui/app/command_line.h"
#include "ui/app/font_warmup.h"
#include "ui/app/main_window.h"
#include "ui/app/startup_time.h"
#include "ui/table/table_view.h"

namespace {

constexpr int kStartupFailedExit = 1;
constexpr int kUsageExit = 2;
constexpr int kOutOfMemoryExit = 1;

int runWindow(int argc, char** argv) {
  // The command line, before anything needs the window system.
  const holdem::ui::CommandLine line = holdem::ui::parseCommandLine(argc, argv);
  switch (line.action) {
    case holdem::ui::CommandLine::Action::Help:
      std::fputs(holdem::ui::usageText().c_str(), stdout);
      return 0;
    case holdem::ui::CommandLine::Action::Version:
      std::printf("holdem %s\n", HOLDEM_VERSION);
      return 0;
    case holdem::ui::CommandLine::Action::Refuse:
      std::fprintf(stderr, "holdem: %s\n%s", line.error.c_str(), holdem::ui::usageText().c_str());
      return kUsageExit;
    case holdem::ui::CommandLine::Action::Run:
      break;
  }
  const std::string settingsPath =
      line.settingsPath.empty() ? holdem::defaultSettingsPath() : line.settingsPath;

  holdem::ui::warmUpFontConfiguration();
  // The application. Its name gives the window's WM_CLASS, which the launcher's
  // StartupWMClass names; the desktop file name lets the desktop pair window and launcher.
  QApplication app(argc, argv);
  QApplication::setApplicationName("holdem");
  QApplication::setApplicationVersion(HOLDEM_VERSION);
  QGuiApplication::setDesktopFileName("org.example.holdem");
  QApplication::setStyle(new holdem::ui::AppStyle);

  // The window. Without one, the settings file could not be written: the box has told
  // the user, standard error and the exit status tell whoever started the program.
  const holdem::ui::WindowFiles files{
      line.preferencesPath.empty() ? holdem::ui::defaultPreferencesPath()
                                   : QString::fromStdString(line.preferencesPath),
      line.historyPath.empty() ? QString::fromStdString(holdem::history::defaultHistoryPath())
                               : QString::fromStdString(line.historyPath),
      std::nullopt};
  auto window =
      holdem::ui::openMainWindow(std::make_unique<holdem::IniSettings>(settingsPath), files);
  if (!window) {
    std::fprintf(stderr, "holdem: %s\n", holdem::SettingsWriteError(settingsPath).what());
    return kStartupFailedExit;
  }

  if (line.startupTime) {
    QObject::connect(&window->table(), &holdem::ui::TableView::firstPainted, &app, [] {
      std::printf("%lld\n", static_cast<long long>(holdem::ui::millisecondsSinceProcessStart()));
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
  }
  // The icon once the table is up: nothing of the first frame waits for it. By then the font
  // configuration has long been read.
  QObject::connect(
      &window->table(), &holdem::ui::TableView::firstPainted, &app,
      [] {
        QApplication::setWindowIcon(holdem::ui::appIcon());
        holdem::ui::finishFontWarmUp();
      },
      Qt::QueuedConnection);
  window->showAsLastTime();
  app.exec();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit must fail a settings write like any other fault, not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return runWindow(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("holdem: out of memory\n", stderr);
    return kOutOfMemoryExit;
  }
}
