#pragma once
// The table area of the main window: it replays the table picture at every paint and carries the
// labels, buttons and the options panel as its children. The table keeps its proportions and
// grows with the window as one picture: the picture is drawn at scale x the screen's ratio, the
// controls are placed and sized at the same scale, and the background tile fills the rest.
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>

#include "table/table_state.h"
#include "ui/table/scaled_controls.h"
#include "ui/table/table_fit.h"
#include "ui/table/table_picture.h"

namespace holdem::ui {

class ScaledStyle;

class TableView : public QWidget {
  Q_OBJECT
public:
  TableView(const TableState& ts, QWidget* parent = nullptr);
  // The state the picture is repainted from when its size or ratio changes.
  void showState(const TableState& ts) { ts_ = &ts; }

  // The picture operations the game asks for; each adds to the picture and schedules a repaint.
  void drawTable(const TableState& ts);
  void clearCardArea(const TableState& ts, CardArea area);
  void redraw(const TableState& ts);
  // What the picture draws beside the seats from the next redraw on (the standard rules' bets,
  // dealer button and turn); a screen reader reads them as the table's description.
  void setExtras(const TableExtras& extras);

  const TablePicture& picture() const { return picture_; }
  const TableFit& fit() const { return fit_; }

  // Takes the children laid out at scale 1 as the controls that grow with the table.
  void adoptControls();
  // Takes control, a child laid out at scale 1 after the others, as one more, placed at once.
  void adoptLater(QWidget& control);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

signals:
  // Emitted once, after the first frame of the table has been painted.
  void firstPainted();
  // The table has a new scale (its controls are already placed for it).
  void scaleChanged(qreal scale);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void refit();
  void paintMargins(QPainter& painter);

  const TableState* ts_;
  TablePicture picture_;
  TableFit fit_;
  // The margins' tile as a pixmap, made once per tile picture rather than at every paint.
  QPixmap marginTile_;
  qint64 marginTileKey_ = 0;
  ScaledStyle* style_;
  ScaledControls controls_;
  bool pictureIsCurrent_ = false;  // the picture has been painted from the state at its ratio
  bool painted_ = false;
};

}  // namespace holdem::ui
