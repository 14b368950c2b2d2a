// The menu command "Statistics…": it loads the Statistics window's plugin module when first
// chosen, and shows the one window.
#include "ui/statistics/statistics_command.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>

#include "history/history_store.h"
#include "ui/app/main_window.h"
#include "ui/app/plugins.h"
#include "ui/app/screen_fit.h"
#include "ui/history/history_feature.h"
#include "ui/statistics/statistics_plugin.h"

namespace holdem::ui {
namespace {

constexpr const char* kModule = "holdem_statistics";
constexpr const char* kWindowName = "statisticsWindow";

// The file the window records into, or the same file read on its own while recording is off.
StatisticsPlugin::StoreSource storeOf(MainWindow& window) {
  return [&window]() -> history::HistoryStore* { return window.history().readableStore(); };
}

// The window's class comes from the module, so it is kept by pointer rather than found by its
// meta-object, which the program and the module would each have a copy of.
StatisticsWindowBase* openWindow(MainWindow& window, QPointer<StatisticsWindowBase>& shown) {
  if (shown) {
    shown->reload();
    return shown;
  }
  QString error;
  auto* plugin = qobject_cast<StatisticsPlugin*>(loadPlugin(kModule, &error));
  if (!plugin) {
    QMessageBox box(QMessageBox::Warning, "Statistics", "The Statistics window cannot be opened.",
                    QMessageBox::Ok, &window);
    box.setInformativeText(error);
    box.exec();
    return nullptr;
  }
  shown = plugin->newWindow(storeOf(window), &window);
  shown->setObjectName(kWindowName);
  window.addMatchListener(*shown);
  return shown;
}

}  // namespace

void addStatisticsCommand(MainWindow& window) {
  QMenu* menu = window.menuBar()->findChild<QMenu*>("historyMenu");
  if (!menu) menu = window.menuBar()->addMenu("Statistics");
  QAction* open = menu->addAction("Statistics…");
  open->setObjectName("statisticsAction");
  QObject::connect(open, &QAction::triggered, &window,
                   [&window, shown = QPointer<StatisticsWindowBase>()]() mutable {
                     StatisticsWindowBase* opened = openWindow(window, shown);
                     if (opened) showOverParent(*opened);
                   });
}

}  // namespace holdem::ui
