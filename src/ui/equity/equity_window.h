#pragma once
// The Equity calculator: two to eight players, each a hand, a range or "random", a board and dead
// cards; each player's equity, win and tie, refined as the engine samples. The work runs off the
// window's thread, so the table goes on while it counts; a change stops the old job.
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <thread>

#include "odds/showdown_equity.h"

class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QSpinBox;

namespace holdem::ui {

class RangeGrid;

class EquityWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int kPlayerRows = odds::kMaxPlayers;

  explicit EquityWindow(QWidget* parent = nullptr);
  ~EquityWindow() override;

  QLineEdit* playerInput(int player) const { return inputs_[player]; }
  QLineEdit* boardInput() const { return board_; }
  QLabel* playerResult(int player) const { return results_[player]; }
  QLabel* statusLine() const { return status_; }
  RangeGrid* grid() const { return grid_; }
  QSlider* percentSlider() const { return slider_; }
  QSpinBox* playerCount() const { return count_; }
  // Chooses the player the grid and the slider edit.
  void setEditedPlayer(int player);
  // The answer shown, once one came (also a partial one while sampling).
  const std::optional<odds::EquityAnswer>& answer() const { return answer_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void recompute();
  void showAnswer(const odds::EquityAnswer& answer, std::uint64_t generation);
  void gridEdited();
  void sliderMoved(int percent);

  std::array<QLineEdit*, kPlayerRows> inputs_{};
  std::array<QLabel*, kPlayerRows> names_{};
  std::array<QLabel*, kPlayerRows> results_{};
  QLineEdit* board_;
  QLineEdit* dead_;
  QSpinBox* count_;
  RangeGrid* grid_;
  QSlider* slider_;
  QLabel* sliderText_;
  QLabel* editedText_;
  QLabel* status_;
  int edited_ = 1;
  std::uint64_t generation_ = 0;  // answers of older jobs are dropped
  std::optional<odds::EquityAnswer> answer_;
  std::jthread job_;
};

// Adds "Equity calculator…" to the menu; the window is made on first use and kept.
void addEquityCalculatorAction(QMenu& menu, QWidget& owner);

}  // namespace holdem::ui
