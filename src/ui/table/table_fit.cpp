/*
 * Picks one scale for an area, then sizes and centres the picture in device pixels; the resulting
 * fit maps table rectangles to widget pixels by rounding edges, not sizes.
 */
#include "ui/table/table_fit.h"

#include <algorithm>
#include <cmath>

#include "ui/images/picture_cache.h"
#include "ui/table/layout.h"

namespace holdem::ui {
namespace {

int rounded(qreal value) { return static_cast<int>(std::lround(value)); }

}  // namespace

QPointF TableFit::origin() const {
  return QPointF(deviceOrigin.x() / devicePixelRatio, deviceOrigin.y() / devicePixelRatio);
}

QRect TableFit::scaled(const QRect& logical) const {
  const int left = rounded(logical.left() * scale);
  const int top = rounded(logical.top() * scale);
  // Left plus width, since QRect::right() is one less: at scale 1.5, spans 0-5 and 5-10 both round
  // their shared edge 7.5 to 8.
  const int right = rounded((logical.left() + logical.width()) * scale);
  const int bottom = rounded((logical.top() + logical.height()) * scale);
  return QRect(left, top, right - left, bottom - top);
}

QRect TableFit::toWidget(const QRect& logical) const {
  const QPointF at = origin();
  // The origin may be fractional, so it is added before the one rounding.
  const int left = rounded(at.x() + logical.left() * scale);
  const int top = rounded(at.y() + logical.top() * scale);
  const int right = rounded(at.x() + (logical.left() + logical.width()) * scale);
  const int bottom = rounded(at.y() + (logical.top() + logical.height()) * scale);
  return QRect(left, top, right - left, bottom - top);
}

TableFit fitTable(QSize area, qreal devicePixelRatio) {
  TableFit fit;
  fit.devicePixelRatio = devicePixelRatio;
  // The tighter side decides: 1000 x 932 gives min(1.25, 2) = 1.25.
  fit.scale = std::max(
      1.0, std::min(qreal(area.width()) / kTableWidth, qreal(area.height()) / kTableHeight));
  // pictureRatio() reads scale and devicePixelRatio, so both must be set by now.
  fit.deviceSize = images::deviceSizeOf(QSize(kTableWidth, kTableHeight), fit.pictureRatio());
  const QSize deviceArea = images::deviceSizeOf(area, devicePixelRatio);
  // An area smaller than the table pins the corner at 0.
  fit.deviceOrigin = QPoint(std::max(0, (deviceArea.width() - fit.deviceSize.width()) / 2),
                            std::max(0, (deviceArea.height() - fit.deviceSize.height()) / 2));
  return fit;
}

}  // namespace holdem::ui
