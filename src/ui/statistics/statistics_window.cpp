#include "ui/statistics/statistics_window.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "stats/history_statistics.h"
#include "ui/app/qt_text.h"
#include "ui/app/screen_fit.h"
#include "ui/statistics/seat_figures_model.h"
#include "ui/statistics/starting_hand_grid.h"

namespace holdem::ui {
namespace {

// A line keeps at most this many points: enough for the chart's width, quick with 100,000 hands.
constexpr std::int64_t kMostPoints = 2000;
constexpr qreal kMatchMarkerSize = 4;
constexpr int kFigureTableHeight = 290;
constexpr int kChartWidth = 720;
// The axes' labels: whole numbers printed from the double the axis holds, so that a figure past
// 2^31 chips is not cut to 32 bits as "%d" would.
constexpr char kWholeNumber[] = "%.0f";
constexpr QSize kWindowSize{1300, 900};

// clang-format off
//   span                                  item
struct SpanItem { StatisticsWindow::Span span; const char* item; };
constexpr std::array<SpanItem, 3> kSpanItems{{
    {StatisticsWindow::Span::AllHands,  "All hands"},
    {StatisticsWindow::Span::ThisMatch, "This match"},
    {StatisticsWindow::Span::Dates,     "Dates"},
}};
// clang-format on

// What an empty window says, by span.
constexpr std::array<std::string_view, 3> kEmptyLines{
    "No finished hands in the hand history yet.",
    "No finished hands of this match in the hand history yet.",
    "No finished hands in the hand history between these dates.",
};

std::int64_t secondsAtStartOf(const QDate& day) { return day.startOfDay().toSecsSinceEpoch(); }

QString signedChips(std::int64_t chips) { return (chips > 0 ? "+" : "") + QString::number(chips); }

}  // namespace

StatisticsWindow::StatisticsWindow(StoreSource store, QWidget* parent)
    : StatisticsWindowBase(parent, Qt::Window), store_(std::move(store)) {
  setObjectName("statisticsWindow");
  setWindowTitle("Statistics");

  spanList_ = new QComboBox;
  spanList_->setObjectName("statisticsSpan");
  for (const SpanItem& row : kSpanItems) spanList_->addItem(row.item);
  from_ = new QDateEdit(QDate::currentDate().addMonths(-1));
  to_ = new QDateEdit(QDate::currentDate());
  for (QDateEdit* edit : {from_, to_}) {
    edit->setCalendarPopup(true);
    edit->setEnabled(false);
    connect(edit, &QDateEdit::dateChanged, this, [this] { reload(); });
  }
  connect(spanList_, &QComboBox::currentIndexChanged, this,
          [this](int item) { setSpan(kSpanItems[static_cast<std::size_t>(item)].span); });
  auto* spanRow = new QHBoxLayout;
  spanRow->addWidget(new QLabel("Hands:"));
  spanRow->addWidget(spanList_);
  spanRow->addWidget(new QLabel("from"));
  spanRow->addWidget(from_);
  spanRow->addWidget(new QLabel("to"));
  spanRow->addWidget(to_);
  spanRow->addStretch();

  emptyLine_ = new QLabel;
  emptyLine_->setObjectName("statisticsEmpty");
  emptyLine_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  summary_ = new QLabel;
  summary_->setObjectName("statisticsSummary");
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  model_ = new SeatFiguresModel(this);
  auto* sorted = new QSortFilterProxyModel(this);
  sorted->setSourceModel(model_);
  sorted->setSortRole(SeatFiguresModel::kSortRole);
  table_ = new QTableView;
  table_->setObjectName("statisticsTable");
  table_->setModel(sorted);
  table_->setSortingEnabled(true);
  table_->sortByColumn(0, Qt::AscendingOrder);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setMinimumHeight(kFigureTableHeight);

  total_ = new QLineSeries;
  total_->setName("Net chips");
  allInAdjusted_ = new QLineSeries;
  allInAdjusted_->setName("All-in adjusted");
  allInAdjusted_->setColor(QColor(230, 150, 20));
  atShowdown_ = new QLineSeries;
  atShowdown_->setName("At showdown");
  withoutShowdown_ = new QLineSeries;
  withoutShowdown_->setName("Without showdown");
  // Points of a line drawn without its pen: one chart item for thousands of match starts, where a
  // scatter series makes an item of each.
  matchStarts_ = new QLineSeries;
  matchStarts_->setName("Match start");
  matchStarts_->setPointsVisible(true);
  matchStarts_->setMarkerSize(kMatchMarkerSize);
  total_->setColor(QColor(30, 120, 30));
  atShowdown_->setColor(QColor(40, 80, 200));
  withoutShowdown_->setColor(QColor(200, 40, 40));
  matchStarts_->setColor(QColor(20, 20, 20));
  matchStarts_->setPen(Qt::NoPen);
  chart_ = new QChart;
  chart_->setTitle("Your results by hand");
  handAxis_ = new QValueAxis;
  handAxis_->setTitleText("Hand");
  handAxis_->setLabelFormat(kWholeNumber);
  chipAxis_ = new QValueAxis;
  chipAxis_->setTitleText("Chips");
  chipAxis_->setLabelFormat(kWholeNumber);
  chart_->addAxis(handAxis_, Qt::AlignBottom);
  chart_->addAxis(chipAxis_, Qt::AlignLeft);
  for (QXYSeries* series : std::initializer_list<QXYSeries*>{total_, allInAdjusted_, atShowdown_,
                                                             withoutShowdown_, matchStarts_}) {
    chart_->addSeries(series);
    series->attachAxis(handAxis_);
    series->attachAxis(chipAxis_);
  }
  chartView_ = new QChartView(chart_);
  chartView_->setObjectName("statisticsGraph");
  chartView_->setRenderHint(QPainter::Antialiasing);
  chartView_->setMinimumWidth(kChartWidth);

  grid_ = new StartingHandGrid;

  auto* figures = new QWidget;
  auto* lower = new QHBoxLayout;
  lower->addWidget(chartView_, 1);
  lower->addWidget(grid_, 0, Qt::AlignTop);
  auto* figureColumn = new QVBoxLayout(figures);
  figureColumn->setContentsMargins(0, 0, 0, 0);
  figureColumn->addWidget(table_);
  figureColumn->addWidget(summary_);
  figureColumn->addLayout(lower, 1);

  // The figures scroll on a screen too small for the table, the graph and the grid together.
  figuresArea_ = new QScrollArea;
  figuresArea_->setObjectName("statisticsFigures");
  figuresArea_->setWidget(figures);
  figuresArea_->setWidgetResizable(true);
  figuresArea_->setFrameShape(QFrame::NoFrame);

  auto* page = new QVBoxLayout(this);
  page->addLayout(spanRow);
  page->addWidget(emptyLine_);
  page->addWidget(figuresArea_, 1);
  page->addStretch(0);  // keeps the empty line at the top when the figures are hidden
  reload();
}

void StatisticsWindow::setSpan(Span span) {
  span_ = span;
  from_->setEnabled(span == Span::Dates);
  to_->setEnabled(span == Span::Dates);
  const auto item = std::find_if(kSpanItems.begin(), kSpanItems.end(),
                                 [span](const SpanItem& row) { return row.span == span; });
  spanList_->setCurrentIndex(static_cast<int>(item - kSpanItems.begin()));
  reload();
}

history::HandRange StatisticsWindow::range() const {
  history::HandRange r;
  if (span_ == Span::ThisMatch) {
    const history::HistoryStore* store = store_();
    // Not recording: no hand of this match is in the file; match row 0 is no match at all.
    r.matchId = store && store->recordingMatch() ? *store->recordingMatch() : 0;
  }
  if (span_ == Span::Dates) {
    r.startedFrom = secondsAtStartOf(from_->date());
    r.startedBefore = secondsAtStartOf(to_->date().addDays(1));
  }
  return r;
}

void StatisticsWindow::reload() {
  stats_ = {};
  read_ = range();
  history::HistoryStore* store = store_();
  const bool whole = store && stats::addHistory(stats_, *store, read_);
  showFigures(whole);
}

void StatisticsWindow::addNewHands() {
  pending_ = false;
  history::HistoryStore* store = store_();
  if (!store) return;
  history::HandRange r = read_;
  r.afterId = stats_.lastId;
  const std::int64_t before = stats_.hands;
  const bool whole = stats::addHistory(stats_, *store, r);
  if (stats_.hands != before || !whole) showFigures(whole);
}

void StatisticsWindow::later(void (StatisticsWindow::*step)()) {
  if (pending_) return;
  pending_ = true;
  // After the command: the window writes the hand's end to the file once the handler is done.
  QTimer::singleShot(0, this, [this, step] {
    pending_ = false;
    (this->*step)();
  });
}

void StatisticsWindow::onMatchEvent(const MatchEvent& event) {
  if (!isVisible()) return;  // opening the window reads everything again
  if (std::holds_alternative<HandEndedEvent>(event)) later(&StatisticsWindow::addNewHands);
  if (std::holds_alternative<MatchStartedEvent>(event) && span_ == Span::ThisMatch)
    later(&StatisticsWindow::reload);
}

void StatisticsWindow::showFigures(bool whole) {
  const bool empty = stats_.hands == 0;
  QString line;
  if (!store_())
    line = "There is no hand history to read.";
  else if (!whole)
    line = "Some hands of the history could not be read.";
  else if (empty)
    line = qtText(kEmptyLines[static_cast<std::size_t>(span_)]);
  emptyLine_->setText(line);
  emptyLine_->setVisible(!line.isEmpty());
  figuresArea_->setVisible(!empty);
  if (empty) return;

  std::array<stats::SeatFigures, kSeatCount> figures{};
  for (int seat = 0; seat < kSeatCount; ++seat)
    figures[seat] = stats::figuresOf(stats_.seats[seat]);
  model_->setFigures(figures);

  const stats::SeatCounts& you = stats_.seats[You];
  const auto shapes = stats::resultsByShape(stats_);
  summary_->setText(QString("%1 hands.  You: biggest pot won %2, hands won %3, showdowns won %4.  "
                            "Pairs %5 (%6 hands), suited %7 (%8), offsuit %9 (%10).")
                        .arg(stats_.hands)
                        .arg(you.biggestPotWon)
                        .arg(you.handsWon)
                        .arg(you.showdownsWon)
                        .arg(signedChips(shapes[0].net))
                        .arg(shapes[0].hands)
                        .arg(signedChips(shapes[1].net))
                        .arg(shapes[1].hands)
                        .arg(signedChips(shapes[2].net))
                        .arg(shapes[2].hands));
  showGraph();
  grid_->setResults(stats_.classes);
}

void StatisticsWindow::showGraph() {
  const auto& graph = stats_.graph;
  const auto count = static_cast<std::int64_t>(graph.size());
  const std::int64_t step = std::max<std::int64_t>(1, (count + kMostPoints - 1) / kMostPoints);
  QList<QPointF> total, adjusted, showdown, without;
  std::int64_t low = 0, high = 0;
  // Hand numbers from 1; the point before the first hand is 0.
  total.append({0, 0});
  adjusted.append({0, 0});
  showdown.append({0, 0});
  without.append({0, 0});
  for (std::int64_t i = 0; i < count; ++i) {
    const stats::GraphPoint& p = graph[static_cast<std::size_t>(i)];
    const auto allIn = static_cast<std::int64_t>(std::llround(p.allInAdjusted));
    low = std::min({low, p.total, p.atShowdown, p.withoutShowdown, allIn});
    high = std::max({high, p.total, p.atShowdown, p.withoutShowdown, allIn});
    if ((i + 1) % step != 0 && i + 1 != count) continue;
    const auto x = static_cast<qreal>(i + 1);
    total.append({x, static_cast<qreal>(p.total)});
    adjusted.append({x, p.allInAdjusted});
    showdown.append({x, static_cast<qreal>(p.atShowdown)});
    without.append({x, static_cast<qreal>(p.withoutShowdown)});
  }
  QList<QPointF> starts;
  for (std::int64_t start : stats_.matchStarts) {
    const qreal before =
        start == 0 ? 0 : static_cast<qreal>(graph[static_cast<std::size_t>(start - 1)].total);
    starts.append({static_cast<qreal>(start), before});
  }
  total_->replace(total);
  allInAdjusted_->replace(adjusted);
  atShowdown_->replace(showdown);
  withoutShowdown_->replace(without);
  matchStarts_->replace(starts);
  handAxis_->setRange(0, static_cast<qreal>(std::max<std::int64_t>(count, 1)));
  const qreal margin = std::max<qreal>(10, static_cast<qreal>(high - low) * 0.05);
  chipAxis_->setRange(static_cast<qreal>(low) - margin, static_cast<qreal>(high) + margin);
  handAxis_->applyNiceNumbers();
  chipAxis_->applyNiceNumbers();
}

}  // namespace holdem::ui

namespace holdem::ui {

StatisticsWindow* newStatisticsWindow(StatisticsWindow::StoreSource store, QWidget* parent) {
  auto* window = new StatisticsWindow(std::move(store), parent);
  window->resize(sizeWithinScreen(*window, kWindowSize));
  closeWithKeys(*window);
  return window;
}

}  // namespace holdem::ui
