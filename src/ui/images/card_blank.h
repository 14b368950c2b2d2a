#pragma once
// The blank every card picture starts from: white, with a black outline whose corners turn in
// so that the white reads as a card with rounded corners. The table paints the three outermost
// pixels of each corner black; they lie on the outline and complete its round.
#include <QPainter>

namespace holdem::ui::images {

// Paints the blank over the whole card, in the card's logical coordinates.
void paintCardBlank(QPainter& painter);

}  // namespace holdem::ui::images
