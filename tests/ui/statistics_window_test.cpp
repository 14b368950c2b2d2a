// The Statistics window's All-in adj. column on a history with a contested all-in and a side pot:
// each seat's figure is the one the statistics give the whole hand, and the column sums to 0. And
// its graph's axes on results past 2^31 chips.
#include "ui/statistics/statistics_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QTableView>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "history/history_store.h"
#include "stats/statistics.h"
#include "tests/support/all_in_hands.h"
#include "tests/support/cards.h"
#include "ui/statistics/seat_figures_model.h"

namespace holdem::ui {
namespace {

// One store writes the hand to a fresh file and a second store, opened for reading, feeds the
// window. The expected figures skip both: stats::addHand works them out from the same record in
// memory.
TEST(StatisticsWindow, TheAllInColumnSharesEveryPotAndSumsToZero) {
  for (const RuleSetRow& row : kRuleSets) {
    SCOPED_TRACE(std::string(ruleSetName(row.rules)));
    history::HandRecord hand = testing::threeWayAllInWithASidePot();
    hand.rules = std::string(ruleSetName(row.rules));
    // The process id keeps test programs that run at the same time off each other's file.
    const std::string path =
        ::testing::TempDir() + "statistics_window_" + std::to_string(::getpid()) + ".sqlite3";
    // Hands left by an earlier run would add to the column, so the file goes first; that it is
    // usually absent does not matter.
    std::remove(path.c_str());
    {
      // The writing store lives only in this block, so it is gone before the file is opened for
      // reading. Any message it reports fails the test.
      history::HistoryStore store(path, [](const std::string& m) { ADD_FAILURE() << m; });
      store.matchStarted({0, 100, hand.rules});
      store.handStarted(hand);
      store.handFinished(hand);
    }
    history::HistoryStore store(path, nullptr, history::HistoryStore::Access::Read);
    StatisticsWindow window([&store] { return &store; });
    stats::Statistics whole;
    stats::addHand(whole, hand);

    const QAbstractItemModel* model = window.findChild<QTableView*>("statisticsTable")->model();
    // The column is found by its heading, so reordering columns does no harm; -1 remains when no
    // heading matches, and the assertion stops the test before that index is used.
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
      // Finds the seat by the name in column 0, so the order of the rows does not matter. An
      // unknown name leaves index at kSeatCount, which the assertion catches before whole.seats is
      // indexed.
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
}

// The user all in against Freak for a billion each, and winning: a billion chips more a hand.
history::HandRecord billionWonByTheUser() {
  using K = history::HandActionKind;
  // The pot of 2 * kBillion still fits in 32 signed bits (2,147,483,647 at most); three billion
  // would not, so the total has to grow over several hands.
  constexpr std::int32_t kBillion = 1'000'000'000;
  history::HandRecord h;
  h.end = history::HandEnd::Showdown;
  h.smallBet = 2;
  h.bigBet = 4;
  for (int seat = Geek; seat < kSeatCount; ++seat) h.sitsOut[seat] = true;
  h.hole[You] = testing::holeCards("Ah Ad");
  h.hole[Freak] = testing::holeCards("Kc Ks");
  h.board = testing::boardCards("Ac 7h 2c 3s 9d");
  // Amounts are the chips each action adds: Freak puts in 1 + 999,999,999 and the user 2 +
  // 999,999,998, a billion each, which makes the two billion won.
  h.actions = {{K::PostSmallBlind, Freak, Stage::PreFlop, 1},
               {K::PostBigBlind, You, Stage::PreFlop, 2},
               {K::Raise, Freak, Stage::PreFlop, kBillion - 1, true},
               {K::Call, You, Stage::PreFlop, kBillion - 2, true},
               {K::Flop, 0, Stage::Flop, 0},
               {K::Turn, 0, Stage::Turn, 0},
               {K::River, 0, Stage::River, 0},
               {K::Win, You, Stage::River, 2 * kBillion}};
  h.shown[You] = h.shown[Freak] = true;
  PotResult pot;
  pot.amount = 2 * kBillion;
  pot.eligible[You] = pot.eligible[Freak] = true;
  pot.won[You] = 2 * kBillion;
  h.pots = {pot};
  return h;
}

// Three hands take the user's total to 3,000,000,000, past the 32-bit maximum of 2,147,483,647,
// while each single amount stays below it.
TEST(StatisticsWindow, TheGraphsChipLabelsReadPast2To31Chips) {
  const std::string path =
      ::testing::TempDir() + "statistics_graph_" + std::to_string(::getpid()) + ".sqlite3";
  std::remove(path.c_str());
  {
    history::HistoryStore store(path, [](const std::string& m) { ADD_FAILURE() << m; });
    store.matchStarted({});
    for (int hand = 0; hand < 3; ++hand) {
      const history::HandRecord h = billionWonByTheUser();
      store.handStarted(h);
      store.handFinished(h);
    }
  }
  history::HistoryStore store(path, nullptr, history::HistoryStore::Access::Read);
  StatisticsWindow window([&store] { return &store; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* graph = window.findChild<QChartView*>("statisticsGraph");
  ASSERT_NE(graph, nullptr);
  // The labels the chart draws: every number on its axes.
  double largest = 0, smallest = 0;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    QApplication::processEvents();
    // The wait runs this repeatedly until a positive number appears, so each pass starts afresh
    // and keeps nothing from an earlier layout.
    largest = smallest = 0;
    for (const QGraphicsItem* item : graph->scene()->items()) {
      const auto* label = dynamic_cast<const QGraphicsTextItem*>(item);
      if (!label) continue;
      // Titles and other texts do not parse as numbers; the flag tells them from a real label of
      // 0.
      bool number = false;
      const double value = label->toPlainText().toDouble(&number);
      if (!number) continue;
      largest = std::max(largest, value);
      smallest = std::min(smallest, value);
    }
    return largest > 0;
  })) << "the chart drew no number";
  EXPECT_GT(largest, static_cast<double>(std::numeric_limits<std::int32_t>::max()))
      << "the chip axis reaches three billion";
  // Wrapped to 32 bits, 3,000,000,000 would read -1,294,967,296, below this bound, while an axis
  // that merely starts a little under 0 passes.
  EXPECT_GE(smallest, -1e9) << "no label wrapped below 0";
  std::remove(path.c_str());
}

}  // namespace
}  // namespace holdem::ui
