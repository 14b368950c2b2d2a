// The Statistics window's All-in adj. column on a history with a contested all-in and a side pot:
// each seat's figure is the one the statistics give the whole hand, and the column sums to 0.
#include "ui/statistics/statistics_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QTableView>
#include <cstdio>
#include <string>

#include "history/history_store.h"
#include "stats/statistics.h"
#include "tests/support/all_in_hands.h"
#include "ui/statistics/seat_figures_model.h"

namespace holdem::ui {
namespace {

TEST(StatisticsWindow, TheAllInColumnSharesEveryPotAndSumsToZero) {
  const history::HandRecord hand = testing::threeWayAllInWithASidePot();
  const std::string path =
      ::testing::TempDir() + "statistics_window_" + std::to_string(::getpid()) + ".sqlite3";
  std::remove(path.c_str());
  {
    history::HistoryStore store(path, [](const std::string& m) { ADD_FAILURE() << m; });
    store.matchStarted({});
    store.handStarted(hand);
    store.handFinished(hand);
  }
  history::HistoryStore store(path, nullptr, history::HistoryStore::Access::Read);
  StatisticsWindow window([&store] { return &store; });
  stats::Statistics whole;
  stats::addHand(whole, hand);

  const QAbstractItemModel* model = window.findChild<QTableView*>("statisticsTable")->model();
  int column = -1;
  for (int c = 0; c < model->columnCount(); ++c)
    if (model->headerData(c, Qt::Horizontal).toString() == "All-in adj.") column = c;
  ASSERT_GE(column, 0) << "the column is there";
  ASSERT_EQ(model->rowCount(), kSeatCount);
  double sum = 0;
  for (int row = 0; row < kSeatCount; ++row) {
    const QString seat = model->data(model->index(row, 0)).toString();
    const double shown =
        model->data(model->index(row, column), SeatFiguresModel::kSortRole).toDouble();
    int index = 0;
    while (index < kSeatCount &&
           QString::fromUtf8(kSeatNames[index].data(),
                             static_cast<int>(kSeatNames[index].size())) != seat)
      ++index;
    ASSERT_LT(index, kSeatCount) << seat.toStdString();
    EXPECT_NEAR(shown, whole.seats[index].allInAdjusted, 1e-9) << seat.toStdString();
    sum += shown;
  }
  EXPECT_NEAR(sum, 0, 1e-9);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace holdem::ui
