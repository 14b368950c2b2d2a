#pragma once
// The 13 x 13 grid of starting hands, each cell coloured by the user's net chips with that class:
// green for a gain, red for a loss, deeper the larger; grey where no hand of it was dealt.
#include <QWidget>

#include "stats/statistics.h"

namespace holdem::ui {

class StartingHandGrid : public QWidget {
  Q_OBJECT
public:
  explicit StartingHandGrid(QWidget* parent = nullptr);
  void setResults(const std::array<stats::ClassResult, stats::kStartingHandClasses>& classes);
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;  // the tooltip of the cell under the pointer

private:
  QRectF cellRect(int row, int column) const;
  std::array<stats::ClassResult, stats::kStartingHandClasses> classes_{};
  std::int64_t largestNet_ = 0;  // the largest gain or loss of one class, for the colours
};

}  // namespace holdem::ui
