#include "ui/options/rules_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <array>
#include <string_view>

#include "ui/app/qt_text.h"
#include "ui/table/fonts.h"
#include "ui/table/layout.h"

namespace holdem::ui {
namespace {

constexpr int kClientWidth = 321;
constexpr int kClientHeight = 448;
constexpr Box kPanel{16, 8, 289, 385};
// The standard rules' panel, as wide as the classic one, to its right.
constexpr Box kStandardPanel{kPanel.left + kPanel.width + 16, kPanel.top, kPanel.width,
                             kPanel.height};
constexpr int kWidthWithStandard = kStandardPanel.left + kStandardPanel.width + 16;
constexpr Box kOkButton{119, 404, 75, 29};
constexpr int kBevelWidth = 2;  // a lowered inner and outer bevel

struct RulesLine {
  std::string_view name;
  int left, top;
  std::string_view text;
};

// The lines in the order they are set, positions relative to the panel; trailing blanks belong
// to the text. The box gives no contact address: there is none to write to.
// clang-format off
//   name             left top  text
constexpr std::array<RulesLine, 19> kLines{{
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
}};
// clang-format on

// What the standard rules change, positions relative to their panel.
struct StandardLine {
  int top;
  std::string_view text;
};
constexpr int kStandardLeft = 24;
// clang-format off
constexpr std::array<StandardLine, 19> kStandardLines{{
    {16,  "Standard rules"},
    {40,  "The dealer button moves one seat each deal; the"},
    {56,  "two players after it post the blinds: half the"},
    {72,  "small bet (at least 1), and the small bet."},
    {88,  "Heads-up, the button posts the small blind."},
    {112, "Each round allows a bet and three raises; the"},
    {128, "big blind counts as the first bet. A round that"},
    {144, "begins with only two players has no cap."},
    {168, "A player short of chips can go all-in. An all-in"},
    {184, "raise of half a bet or more reopens the raising;"},
    {200, "a smaller one is only matched."},
    {224, "Chips an all-in player cannot match make a side"},
    {240, "pot, won only among those who put chips in it."},
    {256, "A bet nobody calls goes back to the bettor."},
    {280, "The match ends when a player reaches the initial"},
    {296, "cash plus the play-until margin, when you have"},
    {312, "no chips left, or when no opponent has any."},
    {336, "Rules: Standard in the Options panel chooses"},
    {352, "them, from the next New game on."},
}};
// clang-format on

void setColour(QWidget* widget, QPalette::ColorRole role, Rgb c) {
  QPalette palette = widget->palette();
  palette.setColor(role, QColor(c.red, c.green, c.blue));
  widget->setPalette(palette);
}

QFrame* rulesPanel(QWidget* box, const char* name, Box at) {
  auto* panel = new QFrame(box);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  panel->setLineWidth(kBevelWidth);
  panel->setGeometry(at.left, at.top, at.width, at.height);
  return panel;
}

QLabel* rulesLabel(QWidget* panel, int left, int top, std::string_view text) {
  auto* label = new QLabel(panel);
  label->setText(qtText(text));
  label->setTextFormat(Qt::PlainText);
  label->setAccessibleName(label->text());
  setColour(label, QPalette::WindowText, kBlack);
  label->move(left, top);
  label->adjustSize();
  return label;
}

}  // namespace

RulesBox::RulesBox(QWidget* parent) : QDialog(parent) {
  setObjectName("rulesBox");
  setWindowTitle("Texas hold'em rules");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(tableFont(FontKind::Normal));
  setColour(this, QPalette::Window, kLight3D);
  setAutoFillBackground(true);
  setFixedSize(kClientWidth, kClientHeight);

  QFrame* panel = rulesPanel(this, "rulesPanel", kPanel);
  for (const RulesLine& line : kLines)
    rulesLabel(panel, line.left, line.top, line.text)->setObjectName(qtText(line.name));

  standardPanel_ = rulesPanel(this, "standardRulesPanel", kStandardPanel);
  for (const StandardLine& line : kStandardLines)
    rulesLabel(standardPanel_, kStandardLeft, line.top, line.text);
  standardPanel_->hide();

  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("okButton");
  ok_->setAccessibleName("OK");
  ok_->setGeometry(kOkButton.left, kOkButton.top, kOkButton.width, kOkButton.height);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void RulesBox::setStandardRulesShown(bool shown) {
  standardPanel_->setVisible(shown);
  const int width = shown ? kWidthWithStandard : kClientWidth;
  setFixedSize(width, kClientHeight);
  // OK in the middle of the box, as it is in the classic one.
  ok_->move(shown ? (width - kOkButton.width) / 2 : kOkButton.left, kOkButton.top);
}

void RulesBox::showCentred() {
  if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
  exec();
}

}  // namespace holdem::ui
