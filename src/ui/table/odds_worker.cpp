#include "ui/table/odds_worker.h"

#include <QMetaObject>

#include "odds/user_odds.h"
#include "ui/app/qt_text.h"

namespace holdem::ui {

OddsWorker::OddsWorker(QObject* parent) : QObject(parent) {}

// The job is stopped and joined before the object goes, so no result reaches a dead object.
OddsWorker::~OddsWorker() { job_ = {}; }

void OddsWorker::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  emit textChanged(text_);
}

void OddsWorker::clear() {
  job_ = {};
  ++generation_;
  spot_.reset();
  setText({});
}

void OddsWorker::show(const TableState& ts) { show(oddsSpot(ts)); }

void OddsWorker::show(const std::optional<OddsSpot>& spot) {
  if (spot == spot_) return;
  if (!spot) return clear();
  job_ = {};  // asks the old job to stop, and waits the few microseconds until it has
  spot_ = spot;
  const std::uint64_t generation = ++generation_;
  setText(qtText(oddsLineText(*spot, nullptr)));
  job_ = std::jthread([this, spot = *spot, generation](std::stop_token stop) {
    const odds::EquityOutcome outcome =
        odds::computeShowdownEquity(odds::userQuery(spot.cards), odds::userOptions(), stop);
    if (!outcome.answer || outcome.answer->cancelled) return;
    const QString text = qtText(oddsLineText(spot, &*outcome.answer));
    QMetaObject::invokeMethod(
        this,
        [this, text, generation] {
          if (generation == generation_) setText(text);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace holdem::ui
