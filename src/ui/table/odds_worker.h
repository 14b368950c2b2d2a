#pragma once
// Works out the user's chances off the window's thread, on every core: one job at a time, and a new
// spot tells the job of the old one to stop. The result comes back on the window's thread as a
// signal.
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <thread>

#include "present/odds_line.h"
#include "table/table_state.h"

namespace holdem::ui {

class OddsWorker : public QObject {
  Q_OBJECT
public:
  explicit OddsWorker(QObject* parent = nullptr);
  ~OddsWorker() override;

  // The line for the state as it stands: at once with the chances still to come, then again
  // once they are known. Nothing is worked out again while the spot stays the same.
  void show(const TableState& ts);
  // The same for a spot worked out elsewhere (none: no line).
  void show(const std::optional<OddsSpot>& spot);
  // Stops any job and forgets the spot; the line is empty.
  void clear();

  const QString& text() const { return text_; }

signals:
  void textChanged(const QString& text);

private:
  void setText(const QString& text);

  std::optional<OddsSpot> spot_;
  std::uint64_t generation_ = 0;  // results of older jobs are dropped
  QString text_;
  std::jthread job_;
};

}  // namespace holdem::ui
