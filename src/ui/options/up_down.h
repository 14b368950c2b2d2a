#pragma once
// A horizontal up-down control: two arrow buttons holding a position in a range, without wrap
// and without a number of its own.
#include <QWidget>

class QToolButton;

namespace holdem::ui {

class UpDown : public QWidget {
  Q_OBJECT
public:
  UpDown(int minimum, int maximum, QWidget* parent = nullptr);

  int position() const { return position_; }
  // Sets the position (clamped to the range) without announcing it.
  void setPosition(int position);
  QToolButton* downArrow() const { return down_; }  // the left arrow, decreasing
  QToolButton* upArrow() const { return up_; }      // the right arrow, increasing

signals:
  // The user moved the position by one step.
  void positionChanged(int position);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void step(int delta);

  int minimum_, maximum_, position_;
  QToolButton* down_;
  QToolButton* up_;
};

}  // namespace holdem::ui
