#include "ui/statistics/seat_figures_model.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "ui/app/qt_text.h"

namespace holdem::ui {
namespace {

enum class Shown { Name, Count, Fraction, Ratio, Chips, Rate };

// clang-format off
//   header    shown              definition (the header's tooltip)
struct Column { std::string_view header; Shown shown; std::string_view definition; };
constexpr std::array<Column, 10> kColumns{{
    {"Seat",   Shown::Name,     "The player"},
    {"Hands",  Shown::Count,    "Finished hands the seat was dealt into (not counted out at the deal)"},
    {"VPIP",   Shown::Fraction, "Hands in which it called or raised before the flop (blinds alone do not count)"},
    {"PFR",    Shown::Fraction, "Hands in which it raised before the flop"},
    {"AF",     Shown::Ratio,    "Aggression factor: raises on the flop, turn and river divided by calls there"},
    {"WTSD",   Shown::Fraction, "Of the hands in which it was still in when the flop came, those in which it was still in at a contested showdown"},
    {"W$SD",   Shown::Fraction, "Of those showdowns, the ones in which it won chips"},
    {"Net",    Shown::Chips,    "Chips won minus chips paid (blinds, calls, raises)"},
    {"All-in adj.", Shown::Chips, "The net with each pot of an all-in before the river shared by the seats' equity when the betting ended"},
    {"BB/100", Shown::Rate,     "Big bets won per 100 hands: each hand's net in that hand's big bets, summed, times 100, divided by the hands"},
}};
// clang-format on

constexpr double kNoneSortsLowest = -std::numeric_limits<double>::infinity();
constexpr int kRatioDecimals = 2;
constexpr int kRateDecimals = 1;
constexpr double kPercent = 100.0;

std::optional<double> valueOf(const stats::SeatFigures& f, std::size_t column) {
  switch (column) {
    case 1:
      return static_cast<double>(f.dealt);
    case 2:
      return f.vpip;
    case 3:
      return f.pfr;
    case 4:
      return f.af;
    case 5:
      return f.wtsd;
    case 6:
      return f.wsd;
    case 7:
      return static_cast<double>(f.net);
    case 8:
      return f.allInAdjusted;
    case 9:
      return f.bbPer100;
    default:
      return std::nullopt;
  }
}

QString shownText(Shown shown, std::optional<double> value) {
  if (!value) return QStringLiteral("–");
  switch (shown) {
    case Shown::Fraction:
      return QString::number(*value * kPercent, 'f', 1) + "%";
    case Shown::Ratio:
      return QString::number(*value, 'f', kRatioDecimals);
    case Shown::Rate:
      return QString::number(*value, 'f', kRateDecimals);
    case Shown::Chips:
      return QString::number(std::llround(*value));
    default:
      return QString::number(static_cast<qint64>(*value));
  }
}

}  // namespace

SeatFiguresModel::SeatFiguresModel(QObject* parent) : QAbstractTableModel(parent) {}

void SeatFiguresModel::setFigures(const std::array<stats::SeatFigures, kSeatCount>& figures) {
  figures_ = figures;
  emit dataChanged(index(0, 0), index(kSeatCount - 1, static_cast<int>(kColumns.size()) - 1));
}

int SeatFiguresModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kSeatCount;
}

int SeatFiguresModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

QVariant SeatFiguresModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const auto column = static_cast<std::size_t>(index.column());
  const Column& c = kColumns[column];
  if (c.shown == Shown::Name) {
    if (role == Qt::DisplayRole) return qtText(kSeatNames[row]);
    if (role == kSortRole) return static_cast<int>(row);
    return {};
  }
  const std::optional<double> value = valueOf(figures_[row], column);
  if (role == Qt::DisplayRole) return shownText(c.shown, value);
  if (role == kSortRole) return value.value_or(kNoneSortsLowest);
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role == Qt::ToolTipRole) return qtText(c.definition);
  return {};
}

QVariant SeatFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(kColumns.size()))
    return QAbstractTableModel::headerData(section, orientation, role);
  const Column& c = kColumns[static_cast<std::size_t>(section)];
  if (role == Qt::DisplayRole) return qtText(c.header);
  if (role == Qt::ToolTipRole) return qtText(c.definition);
  return {};
}

}  // namespace holdem::ui
