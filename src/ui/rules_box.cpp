#include "ui/rules_box.h"

#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <array>
#include <string_view>

#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/qt_text.h"

namespace holdem::ui {
namespace {

constexpr int kClientWidth = 321;
constexpr int kClientHeight = 448;
constexpr Box kPanel{16, 8, 289, 385};
constexpr Box kOkButton{119, 404, 75, 29};
constexpr int kBevelWidth = 2;  // a lowered inner and outer bevel

struct RulesLine {
  std::string_view name;
  int left, top;
  std::string_view text;
};

// The lines in the order they are set, positions relative to the panel; trailing blanks belong
// to the text.
// clang-format off
//   name             left top  text
constexpr std::array<RulesLine, 20> kLines{{
    {"dealRule",        24, 16,  "First, each player is dealt two cards face down,"},
    {"firstRoundRule",  24, 32,  "followed by the first round of betting."},
    {"flopRule",        24, 48,  "Three community cards are then dealt face up,"},
    {"secondRoundRule", 24, 64,  "and the second round of betting occurs."},
    {"turnRule",        24, 80,  "Then a fourth community card is dealt face up"},
    {"thirdRoundRule",  24, 96,  "followed by another round of betting."},
    {"riverRule",       24, 112, "Finally, a fifth community card is dealt face up"},
    {"finalRoundRule",  24, 128, "and the final round of betting ensues. "},
    {"showdownRule",    24, 144, "All players still in the game reveal their cards."},
    {"bestHandRule",    24, 160, "The best hand formed from the two player's cards"},
    {"potRule",         24, 176, "and the five community cards wins the pot "},
    {"checkWord",       24, 248, "Check - a player stays in the game without betting"},
    {"foldWord",        24, 264, "Fold - withdraw from the current deal"},
    {"callWord",        24, 280, "Call - match the bet made by another player."},
    {"potWord",         24, 296, "Pot - The money at stake in a deal;"},
    {"smallBetRule",    24, 200, "In the first and second rounds all bets are small"},
    {"bigBetRule",      24, 216, "while in rounds three and four, they are big"},
    {"titleLine",       96, 328, "Texas hold'em"},
    {"noticeLine",      24, 344, "A game for fun: no real money is at stake."},
    {"contactLink",     88, 360, kContactAddress},
}};
// clang-format on

void setColour(QWidget* widget, QPalette::ColorRole role, Rgb c) {
  QPalette palette = widget->palette();
  palette.setColor(role, QColor(c.red, c.green, c.blue));
  widget->setPalette(palette);
}

}  // namespace

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) return QLabel::keyPressEvent(event);
  emit clicked();
}

RulesBox::RulesBox(QWidget* parent) : QDialog(parent) {
  setObjectName("rulesBox");
  setWindowTitle("Texas hold'em rules");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(tableFont(FontKind::Normal));
  setColour(this, QPalette::Window, kLight3D);
  setAutoFillBackground(true);
  setFixedSize(kClientWidth, kClientHeight);

  auto* panel = new QFrame(this);
  panel->setObjectName("rulesPanel");
  panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  panel->setLineWidth(kBevelWidth);
  panel->setGeometry(kPanel.left, kPanel.top, kPanel.width, kPanel.height);

  for (const RulesLine& line : kLines) {
    const bool contact = line.name == "contactLink";
    QLabel* label = contact ? new LinkLabel(qtText(line.text), panel) : new QLabel(panel);
    label->setObjectName(qtText(line.name));
    label->setText(qtText(line.text));
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(label->text());
    setColour(label, QPalette::WindowText, contact ? kNavy : kBlack);
    label->move(line.left, line.top);
    label->adjustSize();
    if (contact) {
      auto* link = static_cast<LinkLabel*>(label);
      link->setCursor(Qt::PointingHandCursor);
      link->setFocusPolicy(Qt::TabFocus);
      link->setAccessibleDescription("Write to us: opens your mail program");
      connect(link, &LinkLabel::clicked, this, &RulesBox::openContactLink);
    }
  }

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("okButton");
  ok->setAccessibleName("OK");
  ok->setGeometry(kOkButton.left, kOkButton.top, kOkButton.width, kOkButton.height);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void RulesBox::showCentred() {
  if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
  exec();
}

void RulesBox::openContactLink() {
  QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + qtText(kContactAddress)));
}

}  // namespace holdem::ui
