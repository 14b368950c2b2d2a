#pragma once
// The parts of the window loaded only when first used (the Statistics window with its chart
// library, the sound with Qt Multimedia), each a Qt plugin in a shared module of its own.
#include <QString>

class QObject;

namespace holdem::ui {

// The module's plugin object, loaded once and kept; nullptr when the module is missing or does
// not load, with the reason in *error. Looked for in the module folder relative to the program
// (the same in the build tree as installed), and in the folders added below.
QObject* loadPlugin(const QString& moduleName, QString* error = nullptr);

// One more folder to look in, for programs that are not installed beside the modules (tests).
void addPluginFolder(const QString& folder);

}  // namespace holdem::ui
