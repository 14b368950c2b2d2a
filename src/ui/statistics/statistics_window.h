#pragma once
// The Statistics window: the eight seats' figures in a sortable table, the user's results graph
// (Qt Charts) and the 13 x 13 starting-hand grid, over all hands, this match or a span of dates.
// It reads the hand history file and adds each hand as it ends while the window is open.
#include <functional>

#include "history/history_store.h"
#include "stats/statistics.h"
#include "ui/statistics/statistics_plugin.h"

class QChart;
class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineSeries;
class QScrollArea;
class QTableView;
class QValueAxis;

namespace holdem::ui {

class SeatFiguresModel;
class StartingHandGrid;

class StatisticsWindow : public StatisticsWindowBase {
  Q_OBJECT
public:
  using StoreSource = StatisticsPlugin::StoreSource;
  explicit StatisticsWindow(StoreSource store, QWidget* parent = nullptr);

  enum class Span { AllHands, ThisMatch, Dates };
  void setSpan(Span span);
  void reload() override;
  // Adds the hands stored since the last read.
  void addNewHands();

  const stats::Statistics& statistics() const { return stats_; }
  QTableView* table() const { return table_; }

  void onMatchEvent(const MatchEvent& event) override;

private:
  history::HandRange range() const;
  void showFigures(bool whole);
  void showGraph();
  void later(void (StatisticsWindow::*step)());

  StoreSource store_;
  Span span_ = Span::AllHands;
  stats::Statistics stats_;
  history::HandRange read_;  // the range stats_ holds
  QComboBox* spanList_;
  QDateEdit* from_;
  QDateEdit* to_;
  QLabel* emptyLine_;
  QLabel* summary_;
  QScrollArea* figuresArea_;  // everything but the empty line
  SeatFiguresModel* model_;
  QTableView* table_;
  QChart* chart_;
  QChartView* chartView_;
  QLineSeries* total_;
  QLineSeries* allInAdjusted_;
  QLineSeries* atShowdown_;
  QLineSeries* withoutShowdown_;
  QLineSeries* matchStarts_;
  QValueAxis* handAxis_;
  QValueAxis* chipAxis_;
  StartingHandGrid* grid_;
  bool pending_ = false;  // an update is waiting for the event loop
};

// A Statistics window at its first size: what the plugin module makes.
StatisticsWindow* newStatisticsWindow(StatisticsWindow::StoreSource store, QWidget* parent);

}  // namespace holdem::ui
