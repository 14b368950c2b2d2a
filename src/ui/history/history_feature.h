#pragma once
// The hand history in the window: the recorder listening from the start-up, the history file
// opened at the first command (until then the start-up's hand waits in memory: a window left
// alone has no use for the database), the log and its dock made when first shown, the History
// menu and the History window.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "history/deferred_sink.h"
#include "history/hand_log.h"
#include "history/history_store.h"
#include "history/recorder.h"
#include "table/table_state.h"
#include "ui/app/preferences.h"

class QAction;
class QMainWindow;
class QMenuBar;

namespace holdem::ui {

class HistoryWindow;
class LogDock;

class HistoryFeature : public QObject {
  Q_OBJECT
public:
  // table: the window's game as it stands; path: the history file, empty for none. preferences
  // belong to the window, which saves them with savePreferences.
  HistoryFeature(QMainWindow& window, std::function<const TableState&()> table, QString path,
                 Preferences& preferences, std::function<void()> savePreferences);
  ~HistoryFeature() override;

  history::HandRecorder& recorder() { return recorder_; }
  // The log panel's lines, kept from the first deal on; the dock, once it has been shown.
  history::HandLog& log() { return handLog_; }
  LogDock* logDock() const;
  // Floats the docked log over the window's right edge when the window with it beside the table
  // would be wider than its screen (a small screen, or a large scale).
  void fitLogToScreen();
  HistoryWindow* historyWindow() const;
  history::HistoryStore* store() const { return store_.get(); }
  // The file to read from: the one recording, else the file opened once for reading; nullptr when
  // it cannot be opened (told once, like every failure to open it).
  history::HistoryStore* readableStore();

  // The History menu, after the window's own commands.
  void addMenu(QMenuBar& bar);
  // After every command: the finished hand written at once.
  void afterCommand();
  // Opens the file when recording is on: at the first command, the History window or the end.
  void openFile();
  void showHistory();  // the menu command "Hands…"
  void setRecording(bool on);
  void setLogShown(bool on);

private:
  void tell(const std::string& message);
  // A failure to open the file, by the recorder or a reader, told only if none was before: the
  // same cause is not told again in other words.
  void tellOpenFailure(const std::string& message);
  history::HistoryStore& readSource();  // the recording file, or the reader made once
  LogDock& ensureLogDock();

  QMainWindow& window_;
  std::function<const TableState&()> table_;
  QString path_;
  Preferences& preferences_;
  std::function<void()> savePreferences_;
  history::DeferredSink sink_;
  history::HandRecorder recorder_;
  std::unique_ptr<history::HistoryStore> store_;
  std::unique_ptr<history::HistoryStore> reader_;  // the file read while recording is off
  history::HandLog handLog_;
  QPointer<LogDock> log_;  // made when first shown; the window may have deleted it already
  QPointer<HistoryWindow> historyWindow_;
  QAction* logAction_ = nullptr;
  QAction* recordAction_ = nullptr;
  bool opened_ = false;  // the first command has come
  bool openFailureTold_ = false;
};

}  // namespace holdem::ui
