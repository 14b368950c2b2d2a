#include "ui/table/table_extras.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/table/fonts.h"

namespace holdem::ui {
namespace {

struct Point {
  int left, top;
};

struct ExtrasRow {
  Point bet;     // "bet 4"
  Point dealer;  // the dealer button, before the seat's name
  Point turn;    // "your turn", "to act"
};

// clang-format off
// Beside each seat's labels and cards, clear of the cards and of the other labels.
//       bet          dealer       turn
constexpr std::array<ExtrasRow, kSeatCount> kExtrasAt{{
    {{112, 256}, {6, 231},   {160, 256}},  // You
    {{32, 170},  {12, 15},   {80, 170}},   // Freak
    {{200, 170}, {180, 15},  {248, 170}},  // Geek
    {{360, 170}, {340, 15},  {408, 170}},  // Master
    {{528, 170}, {508, 15},  {576, 170}},  // Champ
    {{696, 170}, {676, 15},  {744, 170}},  // Pinhead
    {{696, 404}, {676, 223}, {744, 404}},  // Expert
    {{528, 404}, {508, 223}, {576, 404}},  // Robot
}};
// clang-format on

constexpr int kDealerSize = 17;  // the button's disc, with its black edge
const QColor kBetColour(255, 255, 255);
const QColor kTurnColour(255, 255, 0);
const QColor kDealerFace(255, 255, 255);
const QColor kDealerEdge(0, 0, 0);

QFont markFont(ExtraKind kind) {
  return kind == ExtraKind::Bet ? tableFont(FontKind::Normal) : boldTableFont(FontKind::Normal);
}

QString turnText(int seat) { return seat == You ? "your turn" : "to act"; }

// A text's rectangle at a point: as wide as the text and as high as the font's lines, so that
// no descender is cut.
QRect textRect(Point at, ExtraKind kind, const QString& text) {
  const QFontMetrics metrics(markFont(kind));
  return QRect(at.left, at.top, metrics.horizontalAdvance(text), metrics.height());
}

}  // namespace

std::vector<ExtraMark> extraMarks(const TableExtras& extras) {
  std::vector<ExtraMark> marks;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const ExtrasRow& at = kExtrasAt[seat];
    if (!extras.bet[seat].empty()) {
      const QString text = "bet " + QString::fromStdString(extras.bet[seat]);
      marks.push_back({ExtraKind::Bet, seat, textRect(at.bet, ExtraKind::Bet, text), text});
    }
    if (extras.dealer[seat])
      marks.push_back({ExtraKind::Dealer, seat,
                       QRect(at.dealer.left, at.dealer.top, kDealerSize, kDealerSize), "D"});
    if (extras.toAct[seat])
      marks.push_back({ExtraKind::Turn, seat, textRect(at.turn, ExtraKind::Turn, turnText(seat)),
                       turnText(seat)});
  }
  return marks;
}

void drawExtras(QPainter& painter, const TableExtras& extras) {
  drawMarks(painter, extraMarks(extras));
}

void drawMarks(QPainter& painter, const std::vector<ExtraMark>& marks) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const ExtraMark& mark : marks) {
    painter.setFont(markFont(mark.kind));
    switch (mark.kind) {
      case ExtraKind::Bet:
      case ExtraKind::Turn:
        painter.setPen(mark.kind == ExtraKind::Bet ? kBetColour : kTurnColour);
        painter.drawText(mark.rect, Qt::AlignLeft | Qt::AlignVCenter, mark.text);
        break;
      case ExtraKind::Dealer: {
        // A white disc with a black edge, the edge's middle half a pixel inside the square.
        painter.setPen(QPen(kDealerEdge, 1));
        painter.setBrush(kDealerFace);
        painter.drawEllipse(QRectF(mark.rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(kDealerEdge);
        painter.drawText(mark.rect, Qt::AlignCenter, mark.text);
        break;
      }
    }
  }
  painter.restore();
}

QString extrasDescription(const TableExtras& extras) {
  QStringList parts;
  for (const ExtraMark& mark : extraMarks(extras)) {
    const QString seat = QString::fromUtf8(kSeatNames[mark.seat].data(),
                                           static_cast<qsizetype>(kSeatNames[mark.seat].size()));
    switch (mark.kind) {
      case ExtraKind::Bet:
        parts << seat + "'s " + mark.text;
        break;
      case ExtraKind::Dealer:
        parts << "Dealer button: " + seat;
        break;
      case ExtraKind::Turn:
        parts << (mark.seat == You ? QString("Your turn") : seat + " to act");
        break;
    }
  }
  return parts.join(". ");
}

}  // namespace holdem::ui
