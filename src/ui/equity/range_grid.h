#pragma once
// The 13 x 13 grid of hand classes to pick a range with: pairs on the diagonal, suited hands above
// it, offsuit below. A click turns a cell on or off, and dragging from it does the same to every
// cell the pointer passes.
#include <QWidget>
#include <array>

#include "odds/range.h"

namespace holdem::ui {

class RangeGrid : public QWidget {
  Q_OBJECT
public:
  using Selection = std::array<bool, odds::kHandClasses>;  // by odds::gridIndex

  explicit RangeGrid(QWidget* parent = nullptr);
  void setSelection(const Selection& selection);
  const Selection& selection() const { return selection_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The grid index under a point of the widget, or -1.
  int cellAt(QPointF point) const;

signals:
  void selectionEdited();  // by the user's clicks, not by setSelection

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  QRectF cellRect(int index) const;
  void paint(int index);

  Selection selection_{};
  bool painting_ = true;  // what a drag sets its cells to: the new state of the first cell
  QPointF lastPoint_;     // where the drag was last seen
};

// The selection as range text, classes in grid order ("AA, AKs, KK"); empty for none.
std::string selectionText(const RangeGrid::Selection& selection);
// The classes a range text touches (any of their combinations); all off for text that is no range.
RangeGrid::Selection selectionOf(const std::string& text);

}  // namespace holdem::ui
