#pragma once
// Byte-for-byte comparison of two images, for the pictures the build ships.
#include <QImage>

namespace holdem::testing {

// The index of the first byte where the two images differ, or -1 when they are byte-identical
// (same format, size and bytes).
inline qsizetype firstDifference(const QImage& a, const QImage& b) {
  if (a.format() != b.format() || a.size() != b.size() || a.sizeInBytes() != b.sizeInBytes()) {
    return 0;
  }
  for (qsizetype i = 0; i < a.sizeInBytes(); ++i) {
    if (a.constBits()[i] != b.constBits()[i]) return i;
  }
  return -1;
}

}  // namespace holdem::testing
