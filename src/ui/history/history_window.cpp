#include "ui/history/history_window.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <algorithm>
#include <fstream>

#include "ui/app/qt_text.h"
#include "ui/history/hand_list_model.h"
#include "ui/history/replayer.h"

namespace holdem::ui {
namespace {

constexpr int kListHeight = 100;  // three hands or so: the replayer below takes the rest

// The file dialog's filter of a format: "Open Hand History (*.ohh)".
QString filterOf(const history::ExportFormatRow& format) {
  return qtText(format.shownName) + " (*." + qtText(format.suffix) + ")";
}

}  // namespace

HistoryWindow::HistoryWindow(history::HistoryStore& store, int background, int cardBack,
                             QWidget* parent)
    : QWidget(parent, Qt::Window),
      store_(store),
      background_(background),
      cardBack_(cardBack),
      model_(new HandListModel(store, this)),
      list_(new QTableView(this)),
      replayer_(new Replayer(this)) {
  setObjectName("historyWindow");
  setWindowTitle("Hand history");
  list_->setObjectName("handList");
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->setMinimumHeight(kListHeight);
  list_->setColumnWidth(HandListModel::Date, 130);
  list_->setColumnWidth(HandListModel::Board, 130);
  connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &HistoryWindow::showSelected);

  auto* exportSelected = new QPushButton("Export selected…", this);
  auto* exportAll = new QPushButton("Export all…", this);
  exportSelected->setObjectName("exportSelected");
  exportAll->setObjectName("exportAll");
  connect(exportSelected, &QPushButton::clicked, this, [this] { askAndExport(true); });
  connect(exportAll, &QPushButton::clicked, this, [this] { askAndExport(false); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(exportSelected);
  buttons->addWidget(exportAll);

  // The list above the replayer, the line between them movable; the replayer scrolls on a screen
  // too small for its table.
  auto* hands = new QWidget;
  auto* column = new QVBoxLayout(hands);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(list_);
  column->addLayout(buttons);
  auto* replay = new QScrollArea;
  replay->setObjectName("replayArea");
  replay->setWidget(replayer_);
  replay->setWidgetResizable(true);
  replay->setFrameShape(QFrame::NoFrame);
  auto* split = new QSplitter(Qt::Vertical);
  split->setObjectName("historySplit");
  split->setChildrenCollapsible(false);
  split->addWidget(hands);
  split->addWidget(replay);
  split->setStretchFactor(1, 1);
  // The replayer at its full height where the screen has room for it, the list above it.
  split->setSizes({hands->minimumSizeHint().height(), replayer_->sizeHint().height()});
  auto* whole = new QVBoxLayout(this);
  whole->addWidget(split);
  if (model_->rowCount() > 0) list_->selectRow(0);
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::reload() {
  model_->reload();
  if (model_->rowCount() > 0) list_->selectRow(0);
}

void HistoryWindow::showSelected() {
  const QModelIndex current = list_->selectionModel()->currentIndex();
  if (!current.isValid()) return replayer_->showHand(std::nullopt, background_, cardBack_);
  replayer_->showHand(store_.hand(model_->handId(current.row())), background_, cardBack_);
}

bool HistoryWindow::exportTo(const QString& path, history::ExportFormat format, bool selectedOnly) {
  std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  history::HandExporter exporter(out, format);
  if (selectedOnly) {
    std::vector<std::int64_t> ids;
    for (const QModelIndex& row : list_->selectionModel()->selectedRows())
      ids.push_back(model_->handId(row.row()));
    std::sort(ids.begin(), ids.end());  // oldest first, as in a whole export
    for (std::int64_t id : ids)
      if (const auto hand = store_.hand(id); hand && (hand->end == history::HandEnd::Showdown ||
                                                      hand->end == history::HandEnd::Uncontested))
        exporter.add(*hand);
  } else {
    store_.forEachFinishedHand([&exporter](const history::HandRecord& h) { exporter.add(h); });
  }
  return exporter.finish();
}

void HistoryWindow::askAndExport(bool selectedOnly) {
  const auto formats = history::exportFormats();
  QStringList filters;
  for (const history::ExportFormatRow& format : formats) filters << filterOf(format);
  QString filter;
  const QString path = QFileDialog::getSaveFileName(
      this, "Export hands", "hands." + qtText(formats.front().suffix), filters.join(";;"), &filter);
  if (path.isEmpty()) return;
  // A dialog that tells no filter chose the default.
  const auto chosen = std::ranges::find(formats, filter, filterOf);
  const auto format = chosen != formats.end() ? chosen->format : formats.front().format;
  if (!exportTo(path, format, selectedOnly))
    QMessageBox::warning(this, "Export hands", "Cannot write to " + path);
}

}  // namespace holdem::ui
