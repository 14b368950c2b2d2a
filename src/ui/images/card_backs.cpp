#include "ui/images/card_backs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ui/images/card_blank.h"
#include "ui/images/card_face.h"

namespace holdem::ui::images {

namespace {

const QColor kCardWhite(255, 255, 255);
const QColor kBorderGrey(96, 96, 100);
constexpr qreal kMargin = 3.0;  // white edge around the printed back

// The printed area inside the white edge.
QRectF printedArea() {
  return QRectF(kMargin, kMargin, kCardWidth - 2 * kMargin, kCardHeight - 2 * kMargin);
}

// --- Egypt -----------------------------------------------------------------------------------

const QColor kLapis(24, 46, 116);
const QColor kNight(14, 24, 66);
const QColor kGold(222, 172, 52);
const QColor kPaleGold(246, 214, 120);
const QColor kTurquoise(40, 170, 160);
const QColor kCarnelian(186, 52, 36);
const QColor kSandLit(232, 186, 104);
const QColor kSandShade(168, 116, 52);
const QColor kDusk(236, 140, 60);

// The collar band round the panel: blocks of gold, turquoise, gold, carnelian in turn.
void paintCollarBand(QPainter& p, const QRectF& outer, qreal width) {
  constexpr std::array kBlockColours{&kGold, &kTurquoise, &kGold, &kCarnelian};
  constexpr qreal kBlock = 3.0;
  p.fillRect(outer, kLapis);
  const QRectF inner = outer.adjusted(width, width, -width, -width);
  p.save();
  QPainterPath band;
  band.addRect(outer);
  band.addRect(inner);
  p.setClipPath(band);  // odd-even fill: only the ring
  int colour = 0;
  for (qreal x = outer.left(); x < outer.right(); x += kBlock) {
    p.fillRect(QRectF(x + 0.3, outer.top(), kBlock - 0.6, outer.height()),
               *kBlockColours[static_cast<std::size_t>(colour++ % kBlockColours.size())]);
  }
  p.restore();
  // The side strips run the other way so the blocks stand across the band everywhere.
  p.save();
  QPainterPath sides;
  sides.addRect(QRectF(outer.left(), inner.top(), width, inner.height()));
  sides.addRect(QRectF(inner.right(), inner.top(), width, inner.height()));
  p.setClipPath(sides);
  p.fillRect(outer, kLapis);
  colour = 0;
  for (qreal y = inner.top(); y < inner.bottom(); y += kBlock) {
    p.fillRect(QRectF(outer.left(), y + 0.3, outer.width(), kBlock - 0.6),
               *kBlockColours[static_cast<std::size_t>(colour++ % kBlockColours.size())]);
  }
  p.restore();
  p.setPen(QPen(kGold, 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(outer.adjusted(0.4, 0.4, -0.4, -0.4));
  p.drawRect(inner);
}

void paintPyramid(QPainter& p, qreal apexX, qreal apexY, qreal baseY, qreal halfWidth) {
  QPainterPath lit;
  lit.moveTo(apexX, apexY);
  lit.lineTo(apexX - halfWidth, baseY);
  lit.lineTo(apexX + halfWidth * 0.25, baseY);
  lit.closeSubpath();
  QPainterPath shade;
  shade.moveTo(apexX, apexY);
  shade.lineTo(apexX + halfWidth * 0.25, baseY);
  shade.lineTo(apexX + halfWidth, baseY);
  shade.closeSubpath();
  p.fillPath(lit, kSandLit);
  p.fillPath(shade, kSandShade);
  // Courses of stone on the lit face.
  p.setPen(QPen(QColor(200, 150, 80), 0.35));
  const qreal height = baseY - apexY;
  constexpr int kCourses = 5;
  for (int k = 1; k < kCourses; ++k) {
    const qreal y = apexY + height * k / kCourses;
    const qreal t = (y - apexY) / height;
    p.drawLine(QPointF(apexX - halfWidth * t, y), QPointF(apexX + halfWidth * 0.25 * t, y));
  }
}

void paintEye(QPainter& p, const QPointF& centre) {
  // The watchful eye: lid lines, the iris and the falcon's cheek marks.
  p.save();
  p.translate(centre);
  const QPen line(kPaleGold, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPainterPath eye;
  eye.moveTo(-9.0, 0.0);
  eye.cubicTo(-5.0, -5.0, 5.0, -5.0, 9.5, 0.0);
  eye.cubicTo(5.0, 3.5, -5.0, 3.5, -9.0, 0.0);
  p.setPen(line);
  p.setBrush(kCardWhite);
  p.drawPath(eye);
  p.setPen(Qt::NoPen);
  p.setBrush(kNight);
  p.drawEllipse(QPointF(0.0, -0.4), 2.4, 2.4);
  p.setPen(line);
  p.setBrush(Qt::NoBrush);
  QPainterPath brow;
  brow.moveTo(-9.5, -5.0);
  brow.quadTo(0.0, -9.0, 10.0, -5.5);
  p.drawPath(brow);
  p.drawLine(QPointF(9.5, 0.0), QPointF(14.0, 0.0));
  QPainterPath cheek;
  cheek.moveTo(-2.0, 2.6);
  cheek.lineTo(-3.0, 8.5);
  p.drawPath(cheek);
  QPainterPath curl;
  curl.moveTo(1.5, 2.8);
  curl.cubicTo(3.0, 7.0, 7.5, 9.0, 9.0, 6.0);
  curl.cubicTo(9.8, 4.2, 7.5, 3.8, 7.2, 5.5);
  p.drawPath(curl);
  p.restore();
}

// --- Palm tree -------------------------------------------------------------------------------

const QColor kSkyTop(64, 150, 220);
const QColor kSkyLow(190, 228, 246);
const QColor kSeaFar(24, 120, 170);
const QColor kSeaNear(60, 190, 190);
const QColor kSand(238, 214, 158);
const QColor kWetSand(214, 186, 128);
const QColor kTrunk(140, 96, 52);
const QColor kTrunkDark(104, 68, 34);
const QColor kLeaf(44, 140, 58);
const QColor kLeafDark(24, 96, 40);
const QColor kCoconut(96, 62, 30);
const QColor kSun(255, 236, 150);

QPointF onCurve(const QPointF& a, const QPointF& control, const QPointF& b, qreal t) {
  return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * control + t * t * b;
}

// One frond: a drooping rib from the crown with leaflets on both sides, longest in the middle.
void paintFrond(QPainter& p, const QPointF& base, const QPointF& control, const QPointF& tip,
                qreal reach, const QColor& colour) {
  constexpr int kLeaflets = 14;
  p.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::RoundCap));
  for (int k = 1; k <= kLeaflets; ++k) {
    const qreal t = static_cast<qreal>(k) / (kLeaflets + 1);
    const QPointF at = onCurve(base, control, tip, t);
    const QPointF ahead = onCurve(base, control, tip, std::min<qreal>(1.0, t + 0.08)) - at;
    const qreal length = std::hypot(ahead.x(), ahead.y());
    if (length <= 0) continue;
    const QPointF along = ahead / length;
    const QPointF normal(-along.y(), along.x());
    const qreal size = reach * std::sin(std::numbers::pi * (0.15 + 0.85 * t));
    // Leaflets sweep towards the tip and hang down a little.
    p.drawLine(at, at + (normal + along * 0.7) * size + QPointF(0, size * 0.35));
    p.drawLine(at, at + (-normal + along * 0.7) * size + QPointF(0, size * 0.35));
  }
  QPainterPath rib;
  rib.moveTo(base);
  rib.quadTo(control, tip);
  p.setPen(QPen(colour.darker(130), 0.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(rib);
}

// The trunk: a tapering, leaning curve, lit from the left, with a ring mark every few pixels.
void paintTrunk(QPainter& p, const QPointF& foot, const QPointF& bend, const QPointF& crown) {
  constexpr int kSteps = 24;
  constexpr qreal kFootWidth = 3.4;
  constexpr qreal kCrownWidth = 1.8;
  QPolygonF left;
  QPolygonF right;
  std::array<QLineF, kSteps + 1> across{};
  for (int k = 0; k <= kSteps; ++k) {
    const qreal t = static_cast<qreal>(k) / kSteps;
    const QPointF at = onCurve(foot, bend, crown, t);
    const QPointF tangent = 2 * (1 - t) * (bend - foot) + 2 * t * (crown - bend);
    const qreal length = std::hypot(tangent.x(), tangent.y());
    const QPointF normal(-tangent.y() / length, tangent.x() / length);
    const qreal width = kFootWidth + (kCrownWidth - kFootWidth) * t;
    left << at - normal * width;
    right << at + normal * width;
    across[static_cast<std::size_t>(k)] = QLineF(at - normal * width, at + normal * width);
  }
  QPolygonF outline = left;
  for (auto it = right.crbegin(); it != right.crend(); ++it) outline << *it;
  QLinearGradient shade(foot + QPointF(-kFootWidth, 0), foot + QPointF(kFootWidth, 0));
  shade.setColorAt(0.0, kTrunk.lighter(125));
  shade.setColorAt(1.0, kTrunkDark);
  p.setPen(QPen(kTrunkDark, 0.4));
  p.setBrush(shade);
  p.drawPolygon(outline);
  p.setPen(QPen(kTrunkDark, 0.5));
  for (int k = 1; k < kSteps; k += 2) p.drawLine(across[static_cast<std::size_t>(k)]);
}

}  // namespace

void paintEgyptBack(QPainter& painter) {
  QPainter& p = painter;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  paintCardBlank(p);
  const QRectF area = printedArea();
  constexpr qreal kBand = 4.0;
  paintCollarBand(p, area, kBand);
  const QRectF panel = area.adjusted(kBand, kBand, -kBand, -kBand);
  p.setClipRect(panel);

  // Night sky over the desert, warming to dusk at the horizon.
  const qreal horizon = panel.top() + panel.height() * 0.66;
  QLinearGradient sky(panel.topLeft(), QPointF(panel.left(), horizon));
  sky.setColorAt(0.0, kNight);
  sky.setColorAt(0.55, kLapis);
  sky.setColorAt(1.0, kDusk);
  p.fillRect(QRectF(panel.left(), panel.top(), panel.width(), horizon - panel.top()), sky);

  // The sun disc and its rays behind the pyramids.
  const QPointF sun(panel.center().x(), horizon - 8.0);
  p.setPen(QPen(kPaleGold, 0.7));
  constexpr int kRays = 16;
  for (int k = 0; k < kRays; ++k) {
    const qreal a = std::numbers::pi * k / (kRays - 1);
    p.drawLine(sun + QPointF(std::cos(a) * 11.0, -std::sin(a) * 11.0),
               sun + QPointF(std::cos(a) * 17.0, -std::sin(a) * 17.0));
  }
  QRadialGradient disc(sun, 9.0);
  disc.setColorAt(0.0, kPaleGold);
  disc.setColorAt(1.0, kGold);
  p.setPen(Qt::NoPen);
  p.setBrush(disc);
  p.drawEllipse(sun, 9.0, 9.0);

  // Three pyramids on the sand.
  QLinearGradient sand(QPointF(0, horizon), panel.bottomLeft());
  sand.setColorAt(0.0, kSandShade);
  sand.setColorAt(1.0, kSandLit);
  p.fillRect(QRectF(panel.left(), horizon, panel.width(), panel.bottom() - horizon), sand);
  paintPyramid(p, panel.left() + 13.0, horizon - 14.0, horizon + 2.0, 14.0);
  paintPyramid(p, panel.right() - 12.0, horizon - 11.0, horizon + 3.0, 11.0);
  paintPyramid(p, panel.center().x() - 2.0, horizon - 19.0, horizon + 6.0, 17.0);

  // The eye watching over them, and a row of stars.
  paintEye(p, QPointF(panel.center().x() - 1.5, panel.top() + 15.0));
  p.setPen(Qt::NoPen);
  p.setBrush(kPaleGold);
  for (const QPointF star : {QPointF(10.5, 35.0), QPointF(60.5, 35.0), QPointF(14.0, 12.0),
                             QPointF(57.0, 12.0), QPointF(35.5, 33.5)}) {
    p.drawEllipse(star, 0.7, 0.7);
  }

  // A cartouche line along the sand.
  p.setClipping(false);
  p.setPen(QPen(kGold, 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(panel);
  p.restore();
}

void paintPalmTreeBack(QPainter& painter) {
  QPainter& p = painter;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  paintCardBlank(p);
  const QRectF panel = printedArea();
  p.setClipRect(panel);

  // Sky, a low sun, the sea with its wave lines.
  const qreal horizon = panel.top() + panel.height() * 0.58;
  QLinearGradient sky(panel.topLeft(), QPointF(panel.left(), horizon));
  sky.setColorAt(0.0, kSkyTop);
  sky.setColorAt(1.0, kSkyLow);
  p.fillRect(QRectF(panel.left(), panel.top(), panel.width(), horizon - panel.top()), sky);
  QRadialGradient glow(QPointF(20.0, horizon - 14.0), 14.0);
  glow.setColorAt(0.0, kSun);
  glow.setColorAt(0.45, kSun);
  glow.setColorAt(1.0, QColor(255, 236, 150, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(20.0, horizon - 14.0), 14.0, 14.0);
  // A few clouds.
  p.setBrush(QColor(255, 255, 255, 210));
  for (const QPointF c : {QPointF(44.0, 16.0), QPointF(50.0, 14.0), QPointF(55.0, 16.5)}) {
    p.drawEllipse(c, 5.5, 2.6);
  }
  const qreal shore = horizon + 14.0;
  QLinearGradient sea(QPointF(0, horizon), QPointF(0, shore));
  sea.setColorAt(0.0, kSeaFar);
  sea.setColorAt(1.0, kSeaNear);
  p.fillRect(QRectF(panel.left(), horizon, panel.width(), shore - horizon + 4.0), sea);
  p.setPen(QPen(QColor(255, 255, 255, 170), 0.5));
  for (const QLineF wave :
       {QLineF(8, horizon + 3, 16, horizon + 3), QLineF(40, horizon + 5, 50, horizon + 5),
        QLineF(22, horizon + 8, 34, horizon + 8), QLineF(52, horizon + 10, 64, horizon + 10)}) {
    p.drawLine(wave);
  }

  // The beach, curving up to the right, with a line of foam.
  QPainterPath beach;
  beach.moveTo(panel.left(), shore + 3.0);
  beach.cubicTo(20.0, shore + 4.0, 44.0, shore - 2.0, panel.right(), shore - 5.0);
  beach.lineTo(panel.bottomRight());
  beach.lineTo(panel.bottomLeft());
  beach.closeSubpath();
  QLinearGradient sand(QPointF(0, shore - 4.0), QPointF(0, panel.bottom()));
  sand.setColorAt(0.0, kWetSand);
  sand.setColorAt(0.25, kSand);
  sand.setColorAt(1.0, kSand);
  p.fillPath(beach, sand);
  QPainterPath foam;
  foam.moveTo(panel.left(), shore + 3.0);
  foam.cubicTo(20.0, shore + 4.0, 44.0, shore - 2.0, panel.right(), shore - 5.0);
  p.setPen(QPen(kCardWhite, 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawPath(foam);

  // The trunk, leaning out over the beach, and its shadow on the sand.
  const QPointF foot(22.0, panel.bottom() - 7.0);
  const QPointF crown(47.0, 27.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 90, 40, 70));
  p.drawEllipse(QPointF(foot.x() + 9.0, foot.y() + 2.0), 11.0, 1.8);
  paintTrunk(p, foot, QPointF(26.0, 50.0), crown);

  // The fronds, the ones behind darker, and the coconuts under them.
  struct Frond {
    QPointF control, tip;
    qreal reach;
    bool behind;
  };
  const std::array fronds{
      Frond{{40.0, 14.0}, {23.0, 22.0}, 4.6, true},  Frond{{46.0, 10.0}, {36.0, 9.0}, 4.0, true},
      Frond{{54.0, 12.0}, {64.0, 14.0}, 4.2, true},  Frond{{60.0, 20.0}, {67.0, 36.0}, 4.4, false},
      Frond{{36.0, 22.0}, {25.0, 38.0}, 4.2, false}, Frond{{52.0, 28.0}, {55.0, 45.0}, 3.8, false},
      Frond{{50.0, 14.0}, {53.0, 7.0}, 3.2, false},  Frond{{40.0, 20.0}, {20.0, 30.0}, 4.4, false},
  };
  for (const Frond& f : fronds) {
    if (f.behind) paintFrond(p, crown, f.control, f.tip, f.reach, kLeafDark);
  }
  p.setPen(QPen(kTrunkDark, 0.4));
  p.setBrush(kCoconut);
  for (const QPointF nut : {QPointF(45.2, 29.0), QPointF(48.8, 29.6), QPointF(47.0, 31.6)}) {
    p.drawEllipse(nut, 1.8, 1.8);
  }
  for (const Frond& f : fronds) {
    if (!f.behind) paintFrond(p, crown, f.control, f.tip, f.reach, kLeaf);
  }

  p.setClipping(false);
  p.setPen(QPen(kBorderGrey, 0.7));
  p.setBrush(Qt::NoBrush);
  p.drawRect(panel);
  p.restore();
}

}  // namespace holdem::ui::images
