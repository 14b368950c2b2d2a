#pragma once
// Replaying the table's display list: into an image, pixel by pixel as a back buffer would have
// been painted, or straight onto a painter in device pixels.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstddef>

#include "ui/table/picture_ops.h"

class QPainter;

namespace holdem::ui {

// Replays the first `count` operations into target (ratio 1, Format_RGB32), whose pixel (0, 0)
// is the picture's device pixel `at`; what no operation paints is left unpainted (black).
void replayInto(QImage& target, QPoint at, const PictureOps& ops, std::size_t count);

// Replays the list onto painter, which draws in device pixels with an exact identity transform
// (paintInDevicePixels), with the picture's top-left pixel at origin. Only the device rectangle
// `exposed` of the painter needs to be painted.
void replayOnto(QPainter& painter, QPoint origin, const QRect& exposed, const PictureOps& ops);

// Makes painter draw in device pixels: its transform times the device's ratio is exactly the
// identity, so that an image drawn with it is copied pixel for pixel, never resampled.
void paintInDevicePixels(QPainter& painter, qreal devicePixelRatio);

}  // namespace holdem::ui
