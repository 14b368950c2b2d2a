#include "ui/history/hand_list_model.h"

#include <QDateTime>

#include "history/card_text.h"
#include "ui/app/qt_text.h"

namespace holdem::ui {

HandListModel::HandListModel(history::HistoryStore& store, QObject* parent)
    : QAbstractTableModel(parent), store_(store) {
  reload();
}

void HandListModel::reload() {
  beginResetModel();
  rows_ = store_.page(std::nullopt, kPageSize);
  atEnd_ = rows_.size() < static_cast<std::size_t>(kPageSize);
  endResetModel();
}

int HandListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int HandListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

bool HandListModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && !atEnd_;
}

void HandListModel::fetchMore(const QModelIndex& parent) {
  if (parent.isValid() || atEnd_ || rows_.empty()) return;
  auto more = store_.page(rows_.back().id, kPageSize);
  atEnd_ = more.size() < static_cast<std::size_t>(kPageSize);
  if (more.empty()) return;
  const int first = static_cast<int>(rows_.size());
  beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
  rows_.insert(rows_.end(), more.begin(), more.end());
  endInsertRows();
}

QVariant HandListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const history::HandSummary& row = rows_[static_cast<std::size_t>(index.row())];
  if (role == Qt::TextAlignmentRole && (index.column() == Number || index.column() == Net))
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Number:
      return QVariant::fromValue<qlonglong>(row.id);
    case Date:
      return QDateTime::fromSecsSinceEpoch(row.startTime).toString("yyyy-MM-dd HH:mm");
    case Cards:
      return qtText(history::cardsText(row.userHole, kHoleCardCount));
    case Board:
      return qtText(history::cardsText(row.board, static_cast<std::size_t>(row.boardShown)));
    case Ending:
      return qtText(history::handEndName(row.end));
    case Net:
      return row.userNet > 0 ? QString("+%1").arg(row.userNet) : QString::number(row.userNet);
    default:
      return {};
  }
}

QVariant HandListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const std::array<const char*, ColumnCount> kTitles{"Hand",  "Date",  "Your cards",
                                                            "Board", "Ended", "Your result"};
  return section >= 0 && section < ColumnCount ? QString(kTitles[static_cast<std::size_t>(section)])
                                               : QVariant();
}

}  // namespace holdem::ui
