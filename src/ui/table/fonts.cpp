#include "ui/table/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace holdem::ui {
namespace {

// Debian's fonts-wine package: a free face with Tahoma's metrics, regular and bold.
constexpr std::array<const char*, 2> kTahomaFiles{"/usr/share/wine/fonts/tahoma.ttf",
                                                  "/usr/share/wine/fonts/tahomabd.ttf"};

struct LoadedFamily {
  QString family;
  bool tahoma = false;
};

LoadedFamily loadFamily() {
  LoadedFamily loaded;
  for (const char* file : kTahomaFiles) {
    if (!QFile::exists(file)) continue;
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty() && loaded.family.isEmpty()) {
      loaded.family = families.front();
      loaded.tahoma = true;
    }
  }
  if (loaded.family.isEmpty()) {
    QFont sans;
    sans.setStyleHint(QFont::SansSerif);
    loaded.family = sans.defaultFamily();
  }
  return loaded;
}

const LoadedFamily& family() {
  static const LoadedFamily loaded = loadFamily();
  return loaded;
}

}  // namespace

QString tableFontFamily() { return family().family; }

bool tableFontIsTahoma() { return family().tahoma; }

QFont tableFont(FontKind kind) {
  QFont font(tableFontFamily());
  font.setStyleHint(QFont::SansSerif);
  for (const FontRow& row : kFonts) {
    if (row.kind != kind) continue;
    font.setPixelSize(row.pixelSize);
    font.setBold(row.bold);
    // The free Tahoma-metric bold face is barely heavier than its regular one; bold text takes
    // the desktop's sans bold, so that the result line stands out as it should.
    if (row.bold && tableFontIsTahoma())
      font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  }
  return font;
}

}  // namespace holdem::ui
