#pragma once
// The replayer: one recorded hand on the game's own table picture, step by step, with the
// action list beside it, the current action marked. Left/Right step, Home/End go to the ends.
// With all cards shown, each seat's exact equity at every street reached so far.
#include <QWidget>
#include <optional>
#include <vector>

#include "history/hand_record.h"
#include "history/hand_replay.h"
#include "present/street_equity.h"
#include "ui/table/table_picture.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace holdem::ui {

class Replayer : public QWidget {
  Q_OBJECT
public:
  explicit Replayer(QWidget* parent = nullptr);

  // Shows a hand from its deal; none shows an empty table.
  void showHand(const std::optional<history::HandRecord>& hand, int background, int cardBack);
  void goTo(int step);
  int step() const { return step_; }
  int stepCount() const { return static_cast<int>(steps_.size()); }
  void setShowAllCards(bool on);

  // The picture of the current step, as drawn.
  QImage picture() const;

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void paintStep();
  void togglePlay();

  std::optional<history::HandRecord> hand_;
  std::vector<history::ReplayStep> steps_;
  int step_ = 0;
  bool showAll_ = false;
  TablePicture picture_;
  QImage shown_;
  QLabel* view_;
  QListWidget* actions_;
  QPushButton* play_;
  QCheckBox* showAllBox_;
  QLabel* potAndCash_;
  QLabel* equities_;  // with all cards shown: each seat's equity at every street so far
  // The street's equities at the first step of each street; none before it is reached.
  std::vector<std::pair<int, StreetEquity>> streetEquities_;
  QTimer* timer_;
};

}  // namespace holdem::ui
