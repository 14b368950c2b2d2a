#include "ui/images/card_face.h"

#include <array>
#include <span>

#include "table/card.h"
#include "ui/images/card_blank.h"
#include "ui/images/court_figures.h"
#include "ui/images/rank_glyphs.h"
#include "ui/images/suit_symbols.h"

namespace holdem::ui::images {

namespace {

// The corner mark: the rank centred on kIndexX from kIndexTop, the small suit below it.
constexpr qreal kIndexX = 7.0;
constexpr qreal kIndexTop = 4.0;
constexpr qreal kIndexStroke = 1.55;
constexpr qreal kIndexPipY = 20.5;
constexpr qreal kIndexPipWidth = 8.0;
constexpr qreal kIndexPipHeight = 8.5;

constexpr qreal kPipWidth = 12.5;
constexpr qreal kPipHeight = 13.5;
constexpr qreal kAceWidth = 30.0;
constexpr qreal kAceHeight = 32.0;

// Pip columns and rows of the number cards, in logical pixels.
constexpr qreal kLeft = 21.0;
constexpr qreal kCentre = kCardCentreX;
constexpr qreal kRight = 50.0;
constexpr qreal kTop = 19.0;
constexpr qreal kBottom = 77.0;
constexpr qreal kMiddle = kCardCentreY;
constexpr qreal kUpperThird = kTop + (kBottom - kTop) / 3.0;
constexpr qreal kLowerThird = kBottom - (kBottom - kTop) / 3.0;
constexpr qreal kUpperQuarter = (kTop + kMiddle) / 2.0;
constexpr qreal kLowerQuarter = (kMiddle + kBottom) / 2.0;
constexpr qreal kUpperSixth = (kTop + kUpperThird) / 2.0;
constexpr qreal kLowerSixth = (kLowerThird + kBottom) / 2.0;

struct PipAt {
  qreal x, y;
};

// clang-format off
constexpr std::array kTwo   {PipAt{kCentre, kTop}, PipAt{kCentre, kBottom}};
constexpr std::array kThree {PipAt{kCentre, kTop}, PipAt{kCentre, kMiddle}, PipAt{kCentre, kBottom}};
constexpr std::array kFour  {PipAt{kLeft, kTop}, PipAt{kRight, kTop}, PipAt{kLeft, kBottom}, PipAt{kRight, kBottom}};
constexpr std::array kFive  {PipAt{kLeft, kTop}, PipAt{kRight, kTop}, PipAt{kCentre, kMiddle},
                             PipAt{kLeft, kBottom}, PipAt{kRight, kBottom}};
constexpr std::array kSix   {PipAt{kLeft, kTop}, PipAt{kRight, kTop}, PipAt{kLeft, kMiddle},
                             PipAt{kRight, kMiddle}, PipAt{kLeft, kBottom}, PipAt{kRight, kBottom}};
constexpr std::array kSeven {PipAt{kLeft, kTop}, PipAt{kRight, kTop}, PipAt{kCentre, kUpperQuarter},
                             PipAt{kLeft, kMiddle}, PipAt{kRight, kMiddle}, PipAt{kLeft, kBottom},
                             PipAt{kRight, kBottom}};
constexpr std::array kEight {PipAt{kLeft, kTop}, PipAt{kRight, kTop}, PipAt{kCentre, kUpperQuarter},
                             PipAt{kLeft, kMiddle}, PipAt{kRight, kMiddle},
                             PipAt{kCentre, kLowerQuarter}, PipAt{kLeft, kBottom},
                             PipAt{kRight, kBottom}};
constexpr std::array kNine  {PipAt{kLeft, kTop}, PipAt{kRight, kTop}, PipAt{kLeft, kUpperThird},
                             PipAt{kRight, kUpperThird}, PipAt{kCentre, kMiddle},
                             PipAt{kLeft, kLowerThird}, PipAt{kRight, kLowerThird},
                             PipAt{kLeft, kBottom}, PipAt{kRight, kBottom}};
constexpr std::array kTen   {PipAt{kLeft, kTop}, PipAt{kRight, kTop}, PipAt{kCentre, kUpperSixth},
                             PipAt{kLeft, kUpperThird}, PipAt{kRight, kUpperThird},
                             PipAt{kLeft, kLowerThird}, PipAt{kRight, kLowerThird},
                             PipAt{kCentre, kLowerSixth}, PipAt{kLeft, kBottom},
                             PipAt{kRight, kBottom}};
// clang-format on

// The pip layouts of Two (rank 0) to Ten (rank 8).
const std::array<std::span<const PipAt>, kRankTen + 1> kPipLayouts{
    kTwo, kThree, kFour, kFive, kSix, kSeven, kEight, kNine, kTen};

void paintIndex(QPainter& painter, int suit, int rank) {
  const QColor colour = suitColour(suit);
  QPainterPath glyph = rankGlyph(rank);
  glyph.translate(kIndexX - glyphWidth(rank) / 2.0, kIndexTop);
  QPen pen(colour, kIndexStroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  painter.strokePath(glyph, pen);
  paintPip(painter, suit, kIndexX, kIndexPipY, kIndexPipWidth, kIndexPipHeight, false);
}

// The blank card and the corner marks, shared by every face.
void paintFaceFrame(QPainter& painter, int suit, int rank) {
  paintCardBlank(painter);
  paintIndex(painter, suit, rank);
  painter.save();
  painter.translate(kCardWidth, kCardHeight);
  painter.rotate(180);
  paintIndex(painter, suit, rank);
  painter.restore();
}

}  // namespace

void paintPip(QPainter& painter, int suit, qreal x, qreal y, qreal width, qreal height,
              bool upsideDown) {
  painter.save();
  painter.translate(x, y);
  if (upsideDown) painter.rotate(180);
  painter.fillPath(suitSymbol(suit, QRectF(-width / 2, -height / 2, width, height)),
                   suitColour(suit));
  painter.restore();
}

void paintFace(QPainter& painter, int suit, int rank) {
  paintFaceFrame(painter, suit, rank);
  if (rank <= kRankTen) {
    for (const PipAt& pip : kPipLayouts[static_cast<std::size_t>(rank)]) {
      paintPip(painter, suit, pip.x, pip.y, kPipWidth, kPipHeight, pip.y > kCardCentreY);
    }
  } else if (rank == kRankAce) {
    paintPip(painter, suit, kCardCentreX, kCardCentreY, kAceWidth, kAceHeight, false);
  } else {
    paintCourtFigure(painter, suit, rank);
  }
}

}  // namespace holdem::ui::images
