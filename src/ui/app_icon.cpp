#include "ui/app_icon.h"

#include <array>

namespace holdem::ui {

namespace {

constexpr const char* kIconName = "org.example.holdem";
// The sizes built into the program (src/ui/CMakeLists.txt draws them from the SVG).
constexpr std::array kBuiltInSizes{16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon appIcon() {
  // Files named with their size are read only when a size is first drawn.
  QIcon builtIn;
  for (const int size : kBuiltInSizes) {
    builtIn.addFile(QString(":/holdem/icons/%1x%1/%2.png").arg(size).arg(kIconName),
                    QSize(size, size));
  }
  return QIcon::fromTheme(kIconName, builtIn);
}

}  // namespace holdem::ui
