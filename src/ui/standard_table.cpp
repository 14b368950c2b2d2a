#include "ui/standard_table.h"

#include "ui/fonts.h"

namespace holdem::ui {

namespace {

struct Point {
  int left, top;
};

struct OverlayRow {
  Point bet;     // "bet 4"
  Point dealer;  // the dealer button, before the seat's name
  Point turn;    // "to act"
};

// clang-format off
// Beside each seat's labels and cards, clear of the cards and of the other labels.
//       bet          dealer       turn
constexpr std::array<OverlayRow, kSeatCount> kOverlay{{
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

constexpr const char* kBetStyle = "color: white;";
constexpr const char* kTurnStyle = "color: yellow; font-weight: bold;";
constexpr const char* kDealerStyle =
    "background: white; color: black; border: 1px solid black; border-radius: 8px;"
    "font-weight: bold;";
constexpr int kDealerSize = 17;

QLabel* overlayLabel(QWidget* table, Point at, const char* style, const QString& name) {
  auto* label = new QLabel(table);
  label->setFont(tableFont(FontKind::Normal));
  label->setStyleSheet(style);
  label->setTextFormat(Qt::PlainText);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setAccessibleName(name);
  label->move(at.left, at.top);
  label->hide();
  return label;
}

}  // namespace

StandardOverlay::StandardOverlay(QWidget* table) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const OverlayRow& row = kOverlay[seat];
    const QString name =
        QString::fromUtf8(kSeatNames[seat].data(), static_cast<qsizetype>(kSeatNames[seat].size()));
    bet_[seat] = overlayLabel(table, row.bet, kBetStyle, name + "'s bet in the round");
    turn_[seat] = overlayLabel(table, row.turn, kTurnStyle, name + " to act");
    turn_[seat]->setText(seat == You ? "your turn" : "to act");
    turn_[seat]->adjustSize();
    dealer_[seat] = overlayLabel(table, row.dealer, kDealerStyle, "Dealer button: " + name);
    dealer_[seat]->setText("D");
    dealer_[seat]->setAlignment(Qt::AlignCenter);
    dealer_[seat]->setFixedSize(kDealerSize, kDealerSize);
  }
}

void StandardOverlay::show(const MatchTexts& texts) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const QString bet = QString::fromStdString(texts.roundBet[seat]);
    bet_[seat]->setText(bet.isEmpty() ? QString() : "bet " + bet);
    bet_[seat]->adjustSize();
    bet_[seat]->setVisible(!bet.isEmpty());
    dealer_[seat]->setVisible(texts.dealer[seat]);
    turn_[seat]->setVisible(texts.toAct[seat]);
    for (QLabel* label : {bet_[seat], dealer_[seat], turn_[seat]}) label->raise();
  }
}

void StandardOverlay::hide() {
  for (int seat = 0; seat < kSeatCount; ++seat)
    for (QLabel* label : {bet_[seat], dealer_[seat], turn_[seat]}) label->hide();
}

}  // namespace holdem::ui
