#pragma once
// The History window's list: the hands of the file, newest first, fetched a page at a time so
// that it answers at once whatever the number of hands stored.
#include <QAbstractTableModel>
#include <vector>

#include "history/history_store.h"

namespace holdem::ui {

class HandListModel : public QAbstractTableModel {
  Q_OBJECT
public:
  static constexpr int kPageSize = 200;
  enum Column { Number, Date, Cards, Board, Ending, Net, ColumnCount };

  explicit HandListModel(history::HistoryStore& store, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

  // Reads the list again from the newest hand.
  void reload();
  std::int64_t handId(int row) const { return rows_[static_cast<std::size_t>(row)].id; }

private:
  history::HistoryStore& store_;
  std::vector<history::HandSummary> rows_;
  bool atEnd_ = false;
};

}  // namespace holdem::ui
