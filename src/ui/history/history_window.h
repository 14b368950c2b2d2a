#pragma once
// The History window: the hands of the history file, newest first, the replayer of the one
// selected, and the export of the selected hands or of all of them.
#include <QWidget>
#include <memory>

#include "history/history_export.h"
#include "history/history_store.h"

class QTableView;

namespace holdem::ui {

class HandListModel;
class Replayer;

class HistoryWindow : public QWidget {
  Q_OBJECT
public:
  // store outlives the window; background and cardBack are the pictures the replayer uses.
  HistoryWindow(history::HistoryStore& store, int background, int cardBack,
                QWidget* parent = nullptr);
  ~HistoryWindow() override;

  // Reads the list again, keeping the window as it is.
  void reload();
  HandListModel& model() const { return *model_; }
  QTableView& list() const { return *list_; }
  Replayer& replayer() const { return *replayer_; }

  // Writes the hands to path in the format; false when the file cannot be written.
  bool exportTo(const QString& path, history::ExportFormat format, bool selectedOnly);

private:
  void showSelected();
  void askAndExport(bool selectedOnly);

  history::HistoryStore& store_;
  int background_, cardBack_;
  HandListModel* model_;
  QTableView* list_;
  Replayer* replayer_;
};

}  // namespace holdem::ui
