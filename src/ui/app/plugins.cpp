#include "ui/app/plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>

namespace holdem::ui {
namespace {

QStringList& extraFolders() {
  static QStringList folders;
  return folders;
}

// Only folders the program itself names: never the working folder or a path from outside.
QStringList pluginFolders() {
  QStringList folders{QDir(QCoreApplication::applicationDirPath()).filePath(HOLDEM_PLUGIN_FOLDER)};
  folders += extraFolders();
  return folders;
}

}  // namespace

QObject* loadPlugin(const QString& moduleName, QString* error) {
  const QString fileName = "lib" + moduleName + ".so";
  QString reason = fileName + " is not installed";
  for (const QString& folder : pluginFolders()) {
    const QString path = QDir(folder).filePath(fileName);
    if (!QFileInfo::exists(path)) continue;
    QPluginLoader loader(path);  // Qt keeps the module loaded after the loader goes
    if (QObject* plugin = loader.instance()) return plugin;
    reason = loader.errorString();
  }
  if (error) *error = reason;
  return nullptr;
}

void addPluginFolder(const QString& folder) { extraFolders() += folder; }

}  // namespace holdem::ui
