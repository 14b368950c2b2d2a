// holdem: the window program.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>

#include "settings/ini_settings.h"
#include "ui/main_window.h"
#include "ui/startup_time.h"
#include "ui/table_view.h"

static int runWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("holdem");
  QApplication::setApplicationVersion(HOLDEM_VERSION);
  // Lets the desktop match the window to its launcher and icon once installed.
  QGuiApplication::setDesktopFileName("org.example.holdem");
  QApplication::setWindowIcon(QIcon::fromTheme("org.example.holdem"));

  QCommandLineParser parser;
  parser.setApplicationDescription("Fixed-limit Texas hold'em against seven computer opponents.");
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption settingsOption(
      "settings", "Use the settings file PATH instead of the per-user holdem.ini.", "PATH",
      QString::fromStdString(holdem::defaultSettingsPath()));
  const QCommandLineOption startupTimeOption(
      "startup-time",
      "Print the milliseconds from the start of the process to the first painted table, then "
      "quit.");
  parser.addOption(settingsOption);
  parser.addOption(startupTimeOption);
  parser.process(app);

  auto window = holdem::ui::openMainWindow(
      std::make_unique<holdem::IniSettings>(parser.value(settingsOption).toStdString()));
  if (!window) return 0;

  if (parser.isSet(startupTimeOption)) {
    QObject::connect(&window->table(), &holdem::ui::TableView::firstPainted, &app, [] {
      std::printf("%lld\n", static_cast<long long>(holdem::ui::millisecondsSinceProcessStart()));
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
  }
  window->centreOnScreen();
  window->show();
  app.exec();
  return 0;
}

int main(int argc, char** argv) {
  // A file size limit must fail a settings write like any other fault, not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return runWindow(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("holdem: out of memory\n", stderr);
    return 1;
  }
}
