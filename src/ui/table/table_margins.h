#pragma once
// The parts of a widget that the table does not cover: up to four bands around it.
#include <QRect>
#include <vector>

namespace holdem::ui {

// The bands of `all` outside `table`: left and right at full height, then top and bottom
// between them. Empty bands are left out.
inline std::vector<QRect> tableMargins(const QRect& all, const QRect& table) {
  std::vector<QRect> bands;
  auto add = [&](const QRect& band) {
    if (!band.isEmpty()) bands.push_back(band);
  };
  add(QRect(QPoint(all.left(), all.top()), QPoint(table.left() - 1, all.bottom())));
  add(QRect(QPoint(table.right() + 1, all.top()), QPoint(all.right(), all.bottom())));
  add(QRect(QPoint(table.left(), all.top()), QPoint(table.right(), table.top() - 1)));
  add(QRect(QPoint(table.left(), table.bottom() + 1), QPoint(table.right(), all.bottom())));
  return bands;
}

}  // namespace holdem::ui
