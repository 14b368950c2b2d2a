#pragma once
// Reading a picture shipped in the program's resources as the raw 32-bit pixels of its rows,
// top first, as the build tools in src/ui/generate write them.
#include <QImage>
#include <QSize>
#include <QString>

namespace holdem::ui::images {

// The whole ratio at which logicalSize is exactly deviceSize pixels; 0 when there is none.
int wholeRatioOf(QSize logicalSize, QSize deviceSize);

// The picture of deviceSize pixels in the resource; a null image when the resource is missing
// or not of that size.
QImage readShippedPixels(const QString& resource, QSize deviceSize);

}  // namespace holdem::ui::images
