// The plugin module of the Statistics window: everything that needs Qt Charts is in here, so
// that the window program loads the chart library only when the Statistics window first opens.
#include <QObject>

#include "ui/statistics/statistics_plugin.h"
#include "ui/statistics/statistics_window.h"

namespace holdem::ui {

class StatisticsModule : public QObject, public StatisticsPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID HOLDEM_STATISTICS_PLUGIN_IID)
  Q_INTERFACES(holdem::ui::StatisticsPlugin)
public:
  StatisticsWindowBase* newWindow(StoreSource store, QWidget* parent) override {
    return newStatisticsWindow(std::move(store), parent);
  }
};

}  // namespace holdem::ui

#include "statistics_module.moc"
