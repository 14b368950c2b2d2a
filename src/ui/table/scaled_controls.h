#pragma once
// The controls on the table grow with it: each one's geometry, font and frame as laid out at
// scale 1 are kept, and every new fit sets them at its scale. Labels sized to their text keep
// their place and are sized again in the scaled font.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

#include "ui/table/table_fit.h"

namespace holdem::ui {

class ScaledStyle;

class ScaledControls {
public:
  // Keeps what every descendant of table shows at scale 1 (call it once they are laid out).
  // Children of the radio groups and the arrows are laid out by their parents.
  void adopt(QWidget& table, ScaledStyle& style);
  // Keeps control, a child of table laid out at scale 1 after the others, and its descendants.
  // They are placed for fit at once.
  void adoptLater(QWidget& table, QWidget& control, ScaledStyle& style, const TableFit& fit);
  // Places and sizes every adopted control for fit.
  void apply(const TableFit& fit);

private:
  void apply(const TableFit& fit, std::size_t from);
  void keep(QWidget& table, QWidget& widget, ScaledStyle& style);
  struct Control {
    QPointer<QWidget> widget;
    bool onTable;      // a direct child of the table: moved by the table's origin too
    bool sizedToText;  // a label: its place is kept and its size follows its text
    QRect geometry;    // at scale 1, in its parent
    int pixelSize;     // of its own font, at scale 1
    int lineWidth;     // of a frame, at scale 1; 0 for other widgets
  };
  std::vector<Control> controls_;
};

}  // namespace holdem::ui
