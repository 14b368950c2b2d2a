#include "ui/app/app_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <utility>

namespace holdem::ui {
namespace {

// Two chevrons, pointing where the hidden menus or tools are, in the palette's text colour.
class ChevronsEngine : public QIconEngine {
public:
  explicit ChevronsEngine(bool down) : down_(down) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const QPalette palette = QGuiApplication::palette();
    const QColor colour = palette.color(
        mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
    const qreal side = std::min(rect.width(), rect.height());
    const QPointF centre = QRectF(rect).center();
    const qreal half = side * 0.25;  // each chevron's half-height
    const qreal step = side * 0.25;  // from one chevron to the next
    const bool leftward = !down_ && QGuiApplication::layoutDirection() == Qt::RightToLeft;
    QPainterPath path;
    for (const qreal offset : {-step / 2, step / 2}) {
      // In the rightward frame, then turned: the tip at +half/2 along the pointing axis.
      const QPointF a(offset - half / 2, -half), tip(offset + half / 2, 0),
          b(offset - half / 2, half);
      const auto place = [&](QPointF p) {
        if (leftward) p.setX(-p.x());
        return down_ ? centre + QPointF(-p.y(), p.x()) : centre + p;
      };
      path.moveTo(place(a));
      path.lineTo(place(tip));
      path.lineTo(place(b));
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(
        QPen(colour, std::max<qreal>(1.0, side / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->restore();
  }

  // On a transparent ground: the engine's own pixmap would start from uninitialised pixels.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, image.rect(), mode, state);
    painter.end();
    return QPixmap::fromImage(std::move(image));
  }

  QIconEngine* clone() const override { return new ChevronsEngine(down_); }

private:
  bool down_;
};

}  // namespace

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                             const QWidget* widget) const {
  switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
      return QIcon(new ChevronsEngine(false));
    case SP_ToolBarVerticalExtensionButton:
      return QIcon(new ChevronsEngine(true));
    default:
      return QProxyStyle::standardIcon(icon, option, widget);
  }
}

}  // namespace holdem::ui
