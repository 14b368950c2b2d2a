// Build tool: turns one icon picture into its raw pixels (premultiplied ARGB, 32 bits each in
// this machine's byte order, rows top to bottom), so that the program shows its icon without
// decoding a picture file. Usage: icon_pixels PICTURE PIXELS
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: icon_pixels PICTURE PIXELS\n", stderr);
    return 2;
  }
  const QImage picture =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) {
    std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
    return 1;
  }
  const auto rowBytes = static_cast<qint64>(picture.width()) * 4;
  for (int y = 0; y < picture.height(); ++y)
    if (out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes) != rowBytes)
      return 1;
  return out.flush() ? 0 : 1;
}
