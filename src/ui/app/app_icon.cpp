#include "ui/app/app_icon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <array>

namespace holdem::ui {

namespace {

constexpr const char* kIconName = "org.example.holdem";
// The sizes built into the program (HOLDEM_BUILT_IN_ICON_SIZES in src/ui/CMakeLists.txt).
constexpr std::array kBuiltInSizes{16, 32, 48, 64, 128};
constexpr int kBytesPerPixel = 4;

}  // namespace

QIcon appIcon() {
  QIcon icon;
  for (const int size : kBuiltInSizes) {
    QFile file(QString(":/holdem/icons/%1x%1/%2.argb").arg(size).arg(kIconName));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray pixels = file.readAll();
    if (pixels.size() != size * size * kBytesPerPixel) continue;
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                       size * kBytesPerPixel, QImage::Format_ARGB32_Premultiplied);
    // A copy: the image above only borrows the bytes read.
    icon.addPixmap(QPixmap::fromImage(image.copy()));
  }
  return icon;
}

}  // namespace holdem::ui
