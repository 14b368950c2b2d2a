#include "ui/table/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace holdem::ui {
namespace {

// Debian's fonts-wine package: a free face with Tahoma's metrics, regular and bold. The bold
// face is registered only when bold table text is first asked for: reading a face costs the
// first window almost a millisecond, and the classic table draws no bold Tahoma.
constexpr const char* kTahomaRegularFile = "/usr/share/wine/fonts/tahoma.ttf";
constexpr const char* kTahomaBoldFile = "/usr/share/wine/fonts/tahomabd.ttf";

struct LoadedFamily {
  QString family;
  bool tahoma = false;
};

// The family of a face file once registered; empty when the file is missing or unreadable.
QString registeredFamily(const char* file) {
  if (!QFile::exists(file)) return {};
  const QStringList families =
      QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
  return families.isEmpty() ? QString() : families.front();
}

LoadedFamily loadFamily() {
  LoadedFamily loaded;
  loaded.family = registeredFamily(kTahomaRegularFile);
  loaded.tahoma = !loaded.family.isEmpty();
  if (!loaded.tahoma) {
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

void registerBoldFace() {
  static const bool registered = [] {
    if (family().tahoma) registeredFamily(kTahomaBoldFile);
    return true;
  }();
  static_cast<void>(registered);
}

}  // namespace

QString tableFontFamily() { return family().family; }

bool tableFontIsTahoma() { return family().tahoma; }

QFont boldTableFont(FontKind kind) {
  registerBoldFace();
  QFont font = tableFont(kind);
  font.setBold(true);
  return font;
}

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
