#include "ui/table/info_line.h"

#include <QStringList>
#include <cmath>

#include "ui/table/fonts.h"
#include "ui/table/layout.h"

namespace holdem::ui {
namespace {

constexpr int kPixelSize = 12;  // at scale 1, as the pot
constexpr int kPadding = 3;     // above and below the text's line, at scale 1
constexpr char kSeparator[] = "     ";

}  // namespace

InfoLine::InfoLine(QWidget* parent) : QLabel(parent) {
  setObjectName("infoLine");
  setAccessibleName("Information");
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(kBlack.red, kBlack.green, kBlack.blue));
  palette.setColor(QPalette::WindowText, QColor(kWhite.red, kWhite.green, kWhite.blue));
  setPalette(palette);
  setScale(1.0);
  hide();
}

void InfoLine::setPart(InfoPart which, const QString& text) {
  QString& slot = parts_[static_cast<std::size_t>(which)];
  if (slot == text) return;
  slot = text;
  QStringList shown;
  for (const QString& p : parts_)
    if (!p.isEmpty()) shown << p;
  setText(shown.join(kSeparator));
  setAccessibleDescription(text);
  showOrHide();
}

void InfoLine::keepPlace(bool kept) {
  kept_ = kept;
  showOrHide();
}

void InfoLine::showOrHide() { setVisible(kept_ || !text().isEmpty()); }

QString InfoLine::part(InfoPart which) const { return parts_[static_cast<std::size_t>(which)]; }

void InfoLine::setScale(qreal scale) {
  QFont font = tableFont(FontKind::Pot);
  font.setPixelSize(static_cast<int>(std::lround(kPixelSize * scale)));
  setFont(font);
  // The padding is part of the contents, the text centred in it: a label repaints only its
  // contents when its text changes, and descenders reach below the font's own descent, so with
  // the padding as margins they were cut or left behind by the text before.
  const int padding = static_cast<int>(std::lround(kPadding * scale));
  setFixedHeight(fontMetrics().height() + 2 * padding);
}

}  // namespace holdem::ui
