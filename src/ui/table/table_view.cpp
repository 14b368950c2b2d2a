#include "ui/table/table_view.h"

#include <QPainter>
#include <QResizeEvent>

#include "ui/images/background_tiles.h"
#include "ui/table/layout.h"
#include "ui/table/picture_replay.h"
#include "ui/table/scaled_style.h"
#include "ui/table/table_margins.h"

namespace holdem::ui {

TableView::TableView(const TableState& ts, QWidget* parent)
    : QWidget(parent), ts_(&ts), picture_(devicePixelRatioF()), style_(new ScaledStyle) {
  style_->setParent(this);
  setMinimumSize(kTableWidth, kTableHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAttribute(Qt::WA_OpaquePaintEvent);
  fit_ = fitTable(QSize(kTableWidth, kTableHeight), devicePixelRatioF());
}

QSize TableView::sizeHint() const { return QSize(kTableWidth, kTableHeight); }

QSize TableView::minimumSizeHint() const { return QSize(kTableWidth, kTableHeight); }

void TableView::adoptControls() {
  controls_.adopt(*this, *style_);
  controls_.apply(fit_);
}

void TableView::adoptLater(QWidget& control) {
  controls_.adoptLater(*this, control, *style_, fit_);
}

// Until the picture has been painted whole, drawing into it is work lost: the next frame redraws
// it from the state (the start-up's deal is drawn only once, at the first paint).
void TableView::drawTable(const TableState& ts) {
  if (pictureIsCurrent_) picture_.drawTable(ts);
  update();
}

void TableView::clearCardArea(const TableState& ts, CardArea area) {
  if (pictureIsCurrent_) picture_.clearCardArea(ts, area);
  update();
}

void TableView::redraw(const TableState& ts) {
  picture_.redraw(ts);
  pictureIsCurrent_ = true;
  update();
}

void TableView::setExtras(const TableExtras& extras) {
  picture_.setExtras(extras);
  setAccessibleDescription(extrasDescription(extras));
}

void TableView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  refit();
}

// A new size or screen gives a new fit: the controls move at once, the picture is redrawn at
// its new ratio at the next paint.
void TableView::refit() {
  const TableFit fit = fitTable(size(), devicePixelRatioF());
  if (fit == fit_) return;
  const bool newScale = fit.scale != fit_.scale;
  fit_ = fit;
  style_->setScale(fit_.scale);
  controls_.apply(fit_);
  update();
  if (newScale) emit scaleChanged(fit_.scale);
}

void TableView::paintMargins(QPainter& painter) {
  const QImage& tile =
      picture_.pictures().tile(images::tileFor(ts_->backgroundIndex), fit_.pictureRatio());
  const QRect all(QPoint(0, 0), images::deviceSizeOf(size(), fit_.devicePixelRatio));
  const std::vector<QRect> margins = tableMargins(all, QRect(fit_.deviceOrigin, fit_.deviceSize));
  if (margins.empty() || tile.isNull()) return;
  if (tile.cacheKey() != marginTileKey_) {
    marginTile_ = QPixmap::fromImage(tile);
    marginTileKey_ = tile.cacheKey();
  }
  const QPixmap& pixmap = marginTile_;
  if (pixmap.isNull()) return;  // no memory for it: the margins keep the window's colour
  // The tile repeats from the table's origin, as it does inside the picture.
  auto phase = [](int at, int period) { return ((at % period) + period) % period; };
  for (const QRect& margin : margins) {
    const QPoint from = margin.topLeft() - fit_.deviceOrigin;
    painter.drawTiledPixmap(margin, pixmap,
                            QPoint(phase(from.x(), tile.width()), phase(from.y(), tile.height())));
  }
}

void TableView::paintEvent(QPaintEvent* event) {
  // The first frame, and every frame at another scale or on a screen of another density, comes
  // from a full redraw at the picture's ratio, so that the cards stay sharp.
  if (fitTable(size(), devicePixelRatioF()) != fit_) refit();
  const qreal ratio = fit_.pictureRatio();
  if (!pictureIsCurrent_ || picture_.devicePixelRatio() != ratio) {
    if (picture_.devicePixelRatio() != ratio) picture_.setDevicePixelRatio(ratio);
    picture_.redraw(*ts_);
    pictureIsCurrent_ = true;
  }
  QPainter painter(this);
  // Device pixels from here on: the picture's operations are replayed one to one.
  paintInDevicePixels(painter, fit_.devicePixelRatio);
  const qreal dpr = fit_.devicePixelRatio;
  const QRectF exposed(QPointF(event->rect().topLeft()) * dpr, QSizeF(event->rect().size()) * dpr);
  picture_.paint(painter, fit_.deviceOrigin, exposed.toAlignedRect());
  paintMargins(painter);
  if (!painted_) {
    painted_ = true;
    emit firstPainted();
  }
}

}  // namespace holdem::ui
