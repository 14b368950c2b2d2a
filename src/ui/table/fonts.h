#pragma once
// The table's fonts: the Tahoma-metric face of the wine fonts when it is installed, else the
// default sans face, at the pixel sizes of the layout.
#include <QFont>
#include <QString>

#include "ui/table/layout.h"

namespace holdem::ui {

// Registers the face on first use (needs a QGuiApplication) and returns its family.
QString tableFontFamily();

// True when the Tahoma-metric face was found and loaded.
bool tableFontIsTahoma();

QFont tableFont(FontKind kind);
// The table's family in bold at kind's size, whatever the kind's own weight.
QFont boldTableFont(FontKind kind);

}  // namespace holdem::ui
