#pragma once
// Table states set by hand for the picture tests, and probes that tell what the table picture
// shows in a logical rectangle: the background tile, a card picture, black corner pixels.
#include <QImage>
#include <QRect>
#include <vector>

#include "table/table_state.h"
#include "ui/table/table_picture.h"

namespace holdem::testing {

// Every seat active with 1000, distinct known cards in every hole slot and on the board,
// the "Egypt" back and the "Casino" background, at the given stage.
TableState tableAtStage(int stage);

// The card a scene deals: hole card k of a seat, board card i.
Card holeCardOf(int seat, int k);
Card boardCardOf(int i);

// The logical top-left corner of hole card k of a seat and of board card i.
QPoint holeCardCorner(int seat, int k);
QPoint boardCardCorner(int i);

// True when every device pixel of the logical rectangle (cut to the table) shows the tile of
// backgroundIndex, repeating from the table's origin.
bool showsTile(ui::TablePicture& picture, const QRect& logical, int backgroundIndex);

// True when the card at logical corner `at` shows picture index over its left `visibleWidth`
// logical columns (a later card may cover the rest), leaving out the corner pixels.
bool showsCard(ui::TablePicture& picture, QPoint at, int pictureIndex, int visibleWidth = 71);

// True when the twelve corner pixels of the card at `at` are black in every device pixel,
// leaving out those that a card drawn later (logical rectangles in `later`) covers.
bool cornersAreBlack(const ui::TablePicture& picture, QPoint at,
                     const std::vector<QRect>& later = {});

// The logical rectangle of a card whose top-left corner is `at`.
QRect cardRect(QPoint at);

}  // namespace holdem::testing
