#pragma once
// The build tools' output: an image's raw 32-bit pixels, row by row, top first, as the program
// reads its shipped pictures.
#include <QImage>
#include <QSaveFile>
#include <QString>

namespace holdem::ui::generate {

// False when the image is empty or the file cannot be written whole.
inline bool writeRawRows(const QImage& image, const char* path) {
  QSaveFile out(QString::fromLocal8Bit(path));
  if (image.isNull() || !out.open(QIODevice::WriteOnly)) return false;
  const qsizetype rowBytes = static_cast<qsizetype>(image.width()) * sizeof(QRgb);
  for (int y = 0; y < image.height(); ++y) {
    if (out.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) != rowBytes)
      return false;
  }
  return out.commit();
}

}  // namespace holdem::ui::generate
