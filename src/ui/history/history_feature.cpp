#include "ui/history/history_feature.h"

#include <QFile>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "settings/write_target.h"
#include "ui/app/screen_fit.h"
#include "ui/equity/equity_window.h"
#include "ui/history/history_window.h"
#include "ui/history/log_dock.h"

namespace holdem::ui {
namespace {

constexpr QSize kHistoryWindowSize{1100, 800};

}  // namespace

HistoryFeature::HistoryFeature(QMainWindow& window, std::function<const TableState&()> table,
                               QString path, Preferences& preferences,
                               std::function<void()> savePreferences)
    : QObject(&window),
      window_(window),
      table_(std::move(table)),
      path_(std::move(path)),
      preferences_(preferences),
      savePreferences_(std::move(savePreferences)),
      recorder_(sink_) {
  if (path_.isEmpty() || !preferences_.recordHistory) sink_.drop();
  if (preferences_.showLog) ensureLogDock();
}

// The dock, made the first time it is to be shown.
LogDock& HistoryFeature::ensureLogDock() {
  if (log_) return *log_;
  log_ = new LogDock(handLog_, &window_);
  window_.addDockWidget(Qt::RightDockWidgetArea, log_);
  connect(log_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    // Closing the dock by its button is remembered too; minimising the window is not.
    if (window_.isMinimized() || !window_.isVisible()) return;
    if (logAction_) logAction_->setChecked(visible);
    if (preferences_.showLog == visible) return;
    preferences_.showLog = visible;
    savePreferences_();
  });
  return *log_;
}

HistoryFeature::~HistoryFeature() {
  // The dock and the History window are the main window's children, so Qt would delete them
  // only after this feature, whose log and store they read: they go first.
  delete historyWindow_.data();
  delete log_.data();
  // A hand still in play is stored as abandoned, in a file opened for it if no command came.
  recorder_.finish();
  if (!opened_) openFile();
  sink_.drop();
}

LogDock* HistoryFeature::logDock() const { return log_; }
HistoryWindow* HistoryFeature::historyWindow() const { return historyWindow_; }

void HistoryFeature::addMenu(QMenuBar& bar) {
  QMenu* menu = bar.addMenu("History");
  menu->setObjectName("historyMenu");
  QAction* hands = menu->addAction("Hands…");
  hands->setObjectName("historyHandsAction");
  hands->setShortcut(QKeySequence("Ctrl+H"));
  connect(hands, &QAction::triggered, this, [this] { showHistory(); });
  logAction_ = menu->addAction("Log panel");
  logAction_->setObjectName("historyLogAction");
  logAction_->setCheckable(true);
  logAction_->setChecked(preferences_.showLog);
  connect(logAction_, &QAction::toggled, this, &HistoryFeature::setLogShown);
  recordAction_ = menu->addAction("Record hands");
  recordAction_->setObjectName("historyRecordAction");
  recordAction_->setCheckable(true);
  recordAction_->setChecked(preferences_.recordHistory);
  recordAction_->setEnabled(!path_.isEmpty());
  connect(recordAction_, &QAction::toggled, this, &HistoryFeature::setRecording);
  menu->addSeparator();
  addEquityCalculatorAction(*menu, window_);
}

void HistoryFeature::afterCommand() {
  if (!opened_) openFile();
  if (store_) store_->flush();
}

void HistoryFeature::tell(const std::string& message) {
  // Not modal: the game goes on while the box is open.
  auto* box = new QMessageBox(QMessageBox::Warning, "Hand history", QString::fromStdString(message),
                              QMessageBox::Ok, &window_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

void HistoryFeature::tellOpenFailure(const std::string& message) {
  if (openFailureTold_) return;
  openFailureTold_ = true;
  tell(message);
}

history::HistoryStore& HistoryFeature::readSource() {
  if (!opened_) openFile();
  if (store_) return *store_;
  if (!reader_)
    reader_ = std::make_unique<history::HistoryStore>(
        QFile::encodeName(path_).toStdString(),
        [this](const std::string& message) { tellOpenFailure(message); },
        history::HistoryStore::Access::Read);
  return *reader_;
}

history::HistoryStore* HistoryFeature::readableStore() {
  if (path_.isEmpty()) return nullptr;
  history::HistoryStore& source = readSource();
  return source.isOpen() ? &source : nullptr;
}

void HistoryFeature::openFile() {
  opened_ = true;
  if (path_.isEmpty() || !preferences_.recordHistory) return;
  // Recording turned on again: the file is open already, the recorder's hands go to it anew.
  if (store_) {
    sink_.setTarget(store_.get());
    return;
  }
  // The file obeys the rule of every file the program writes, checked before SQLite opens it.
  const std::string path = QFile::encodeName(path_).toStdString();
  if (const WriteTarget target = prepareWriteTarget(path); !target.refusal.empty()) {
    tellOpenFailure("Cannot open the hand history " + path + ": " + target.refusal +
                    "; play goes on without it");
    sink_.drop();
    return;
  }
  // While it is made, store_ is not set yet: what it reports then is a failure to open.
  store_ = std::make_unique<history::HistoryStore>(path, [this](const std::string& message) {
    if (store_)
      tell(message);
    else
      tellOpenFailure(message);
  });
  if (store_->isOpen()) {
    sink_.setTarget(store_.get());
  } else {
    store_.reset();
    sink_.drop();
  }
}

void HistoryFeature::setRecording(bool on) {
  if (preferences_.recordHistory != on) {
    preferences_.recordHistory = on;
    savePreferences_();
  }
  if (on) {
    if (opened_) openFile();
    return;
  }
  sink_.drop();
  if (!store_) return;
  // The hand in play is left out of the file: its row is stored as abandoned now, so that the
  // end of a later hand is never written into it.
  if (const auto& playing = recorder_.current()) {
    history::HandRecord left = *playing;
    left.end = history::HandEnd::Abandoned;
    left.endCash = left.startCash;
    store_->handFinished(left);
  }
  store_->flush();
}

void HistoryFeature::setLogShown(bool on) {
  if (!on && !log_) return;
  ensureLogDock().setVisible(on);
  // The dock widens the window at once, which may push its frame past the screen's right edge.
  if (!on || !window_.isVisible()) return;
  window_.layout()->activate();
  fitLogToScreen();
  moveOntoScreen(window_);
}

void HistoryFeature::fitLogToScreen() {
  const QScreen* screen = window_.screen();
  if (!log_ || log_->isHidden() || log_->isFloating() || !screen) return;
  const QRect area = screen->availableGeometry();
  window_.layout()->activate();
  if (window_.minimumSizeHint().width() + kFrameAllowance.width() <= area.width()) return;
  const int width = std::min(log_->width(), area.width());
  log_->setFloating(true);
  // The table at its narrowest at the screen's left edge, the log at its right edge: as little
  // of the table under the log as the screen allows.
  window_.layout()->activate();
  const QSize least = window_.minimumSizeHint();
  window_.resize(least.width(), std::max(least.height(), window_.height()));
  window_.move(area.left(), window_.frameGeometry().top());
  moveOntoScreen(window_);
  const QRect main = window_.frameGeometry();
  // Beside the table where the log at its narrowest has room, else over its right edge.
  const int beside = std::max(area.width() - main.width(), log_->minimumSizeHint().width());
  QRect dock(0, 0, std::min(width, beside), std::min(main.height(), area.height()));
  dock.moveTopRight(QPoint(area.right(), std::max(main.top(), area.top())));
  const QSize border = log_->frameGeometry().size() - log_->size();
  log_->resize(dock.size() - border);
  log_->move(dock.topLeft());
  moveOntoScreen(*log_);  // by the frame it has now
}

void HistoryFeature::showHistory() {
  history::HistoryStore& source = readSource();
  if (!historyWindow_) {
    historyWindow_ =
        new HistoryWindow(source, table_().backgroundIndex, table_().cardBackImage, &window_);
    historyWindow_->resize(sizeWithinScreen(*historyWindow_, kHistoryWindowSize));
    closeWithKeys(*historyWindow_);
  } else {
    historyWindow_->reload();
  }
  showOverParent(*historyWindow_);
}

}  // namespace holdem::ui
