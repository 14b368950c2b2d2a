#include "ui/app/window_placement.h"

#include <algorithm>

namespace holdem::ui {

QRect placeOnScreen(const QRect& wanted, const QRect& available, const QSize& smallest) {
  // Sizes in 64 bits: a saved frame may be as wide as an int goes.
  const auto fit = [](long long want, int room, int least) {
    return static_cast<int>(std::max<long long>(std::min<long long>(want, room), least));
  };
  const bool usable = wanted.width() > 0 && wanted.height() > 0;
  const QSize size(
      fit(usable ? wanted.width() : smallest.width(), available.width(), smallest.width()),
      fit(usable ? wanted.height() : smallest.height(), available.height(), smallest.height()));
  // The top-left corner inside the area, so that the window's whole frame shows where it fits.
  const auto place = [](int want, int low, int room, int extent) {
    const long long high = static_cast<long long>(low) + room - extent;
    return static_cast<int>(std::clamp<long long>(want, low, std::max<long long>(low, high)));
  };
  return QRect(QPoint(place(usable ? wanted.left() : available.left(), available.left(),
                            available.width(), size.width()),
                      place(usable ? wanted.top() : available.top(), available.top(),
                            available.height(), size.height())),
               size);
}

}  // namespace holdem::ui
