#pragma once
// The Statistics window's table: one row per seat, one column per figure, the definitions as
// the headers' tooltips; sorting by a figure sorts by its number (none sorts lowest).
#include <QAbstractTableModel>

#include "stats/statistics.h"

namespace holdem::ui {

class SeatFiguresModel : public QAbstractTableModel {
  Q_OBJECT
public:
  static constexpr int kSortRole = Qt::UserRole;
  explicit SeatFiguresModel(QObject* parent = nullptr);

  void setFigures(const std::array<stats::SeatFigures, kSeatCount>& figures);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

private:
  std::array<stats::SeatFigures, kSeatCount> figures_{};
};

}  // namespace holdem::ui
