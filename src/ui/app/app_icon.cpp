#include "ui/app/app_icon.h"

#include <array>

namespace holdem::ui {

namespace {

constexpr const char* kIconName = "org.example.holdem";
// The sizes built into the program (HOLDEM_BUILT_IN_ICON_SIZES in src/ui/CMakeLists.txt): few,
// since each is decoded when the icon is made.
constexpr std::array kBuiltInSizes{16, 32, 48, 64, 128};

}  // namespace

QIcon appIcon() {
  if (QIcon::hasThemeIcon(kIconName)) return QIcon::fromTheme(kIconName);
  QIcon builtIn;
  for (const int size : kBuiltInSizes) {
    builtIn.addFile(QString(":/holdem/icons/%1x%1/%2.png").arg(size).arg(kIconName),
                    QSize(size, size));
  }
  return builtIn;
}

}  // namespace holdem::ui
