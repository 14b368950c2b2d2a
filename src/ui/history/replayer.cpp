#include "ui/history/replayer.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "present/table_texts.h"
#include "ui/app/qt_text.h"
#include "ui/images/card_face.h"
#include "ui/table/fonts.h"
#include "ui/table/layout.h"
#include "ui/table/seat_layout.h"

namespace holdem::ui {
namespace {

constexpr int kPlayIntervalMs = 700;

// The labels of the table whose text comes from the step's state, by the layout's names.
std::string labelText(std::string_view name, const TableTexts& texts, const std::string& result,
                      bool& yellow) {
  yellow = false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatLayout& at = kSeatLayout[static_cast<std::size_t>(seat)];
    if (name == at.statusLabel) {
      yellow = texts.yellow[static_cast<std::size_t>(seat)];
      return texts.status[static_cast<std::size_t>(seat)];
    }
    if (name == at.cashLabel) return texts.cash[static_cast<std::size_t>(seat)];
  }
  if (name == "potAmount") return texts.pot;
  if (name == "resultLine") return result;
  return {};
}

// The window's labels painted over the picture where the window places them.
void paintLabels(QImage& image, const TableState& ts, const std::string& result) {
  const TableTexts texts = tableTexts(ts);
  QPainter p(&image);
  for (const LabelRow& row : kMainLabels) {
    bool yellow = false;
    std::string text = std::string(row.text);
    if (text.empty()) text = labelText(row.name, texts, result, yellow);
    if (text.empty()) continue;
    const QFont font = tableFont(row.font);
    p.setFont(font);
    const Rgb c = yellow ? kYellow : row.colour;
    p.setPen(QColor(c.red, c.green, c.blue));
    const QFontMetrics metrics(font);
    p.drawText(QPoint(row.left, row.top + metrics.ascent()), qtText(text));
  }
}

}  // namespace

Replayer::Replayer(QWidget* parent)
    : QWidget(parent),
      picture_(devicePixelRatioF()),
      view_(new QLabel(this)),
      actions_(new QListWidget(this)),
      play_(new QPushButton("Play", this)),
      showAllBox_(new QCheckBox("Show all cards", this)),
      potAndCash_(new QLabel(this)),
      equities_(new QLabel(this)),
      timer_(new QTimer(this)) {
  setObjectName("replayer");
  setFocusPolicy(Qt::StrongFocus);
  view_->setObjectName("replayPicture");
  view_->setFixedSize(TablePicture::kWidth, TablePicture::kHeight);
  actions_->setObjectName("replayActions");
  actions_->setFocusPolicy(Qt::NoFocus);
  actions_->setMinimumWidth(220);
  potAndCash_->setObjectName("replayPotAndCash");
  equities_->setObjectName("replayEquities");

  auto* first = new QPushButton("|<", this);
  auto* back = new QPushButton("<", this);
  auto* forward = new QPushButton(">", this);
  auto* last = new QPushButton(">|", this);
  first->setToolTip("To the deal (Home)");
  back->setToolTip("Step back (Left)");
  forward->setToolTip("Step forward (Right)");
  last->setToolTip("To the end (End)");
  play_->setObjectName("replayPlay");
  showAllBox_->setObjectName("replayShowAll");
  for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(back),
                     static_cast<QWidget*>(forward), static_cast<QWidget*>(last),
                     static_cast<QWidget*>(play_), static_cast<QWidget*>(showAllBox_)})
    w->setFocusPolicy(Qt::NoFocus);
  connect(first, &QPushButton::clicked, this, [this] { goTo(0); });
  connect(back, &QPushButton::clicked, this, [this] { goTo(step_ - 1); });
  connect(forward, &QPushButton::clicked, this, [this] { goTo(step_ + 1); });
  connect(last, &QPushButton::clicked, this, [this] { goTo(stepCount() - 1); });
  connect(play_, &QPushButton::clicked, this, &Replayer::togglePlay);
  connect(showAllBox_, &QCheckBox::toggled, this, &Replayer::setShowAllCards);
  connect(actions_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != step_) goTo(row);
  });
  timer_->setInterval(kPlayIntervalMs);
  connect(timer_, &QTimer::timeout, this, [this] {
    if (step_ + 1 >= stepCount()) return togglePlay();
    goTo(step_ + 1);
  });

  auto* buttons = new QHBoxLayout;
  for (QWidget* w :
       {static_cast<QWidget*>(first), static_cast<QWidget*>(back), static_cast<QWidget*>(play_),
        static_cast<QWidget*>(forward), static_cast<QWidget*>(last)})
    buttons->addWidget(w);
  buttons->addSpacing(16);
  buttons->addWidget(showAllBox_);
  buttons->addStretch();
  auto* left = new QVBoxLayout;
  left->addWidget(view_);
  left->addLayout(buttons);
  left->addWidget(potAndCash_);
  left->addWidget(equities_);
  auto* whole = new QHBoxLayout(this);
  whole->addLayout(left);
  whole->addWidget(actions_, 1);
  showHand(std::nullopt, 0, kDefaultCardBack);
}

void Replayer::showHand(const std::optional<history::HandRecord>& hand, int background,
                        int cardBack) {
  timer_->stop();
  play_->setText("Play");
  hand_ = hand;
  steps_.clear();
  actions_->clear();
  if (hand_) steps_ = history::replaySteps(*hand_, background, cardBack);
  streetEquities_.clear();
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const TableState& t = steps_[i].table;
    if (i > 0 && t.stage == steps_[i - 1].table.stage) continue;
    if (const auto e = streetEquity(t)) streetEquities_.push_back({static_cast<int>(i), *e});
  }
  for (const history::ReplayStep& s : steps_) actions_->addItem(qtText(s.words));
  step_ = 0;
  if (steps_.empty()) {
    TableState empty;
    empty.backgroundIndex = background;
    picture_.paintBackground(empty);
    shown_ = picture_.image().copy();
    view_->setPixmap(QPixmap::fromImage(shown_));
    potAndCash_->clear();
    equities_->clear();
    return;
  }
  goTo(0);
}

void Replayer::goTo(int step) {
  if (steps_.empty()) return;
  step_ = std::clamp(step, 0, stepCount() - 1);
  actions_->setCurrentRow(step_);
  paintStep();
}

void Replayer::setShowAllCards(bool on) {
  showAll_ = on;
  if (showAllBox_->isChecked() != on) showAllBox_->setChecked(on);
  if (!steps_.empty()) paintStep();
}

QImage Replayer::picture() const { return shown_; }

void Replayer::paintStep() {
  const history::ReplayStep& s = steps_[static_cast<std::size_t>(step_)];
  if (picture_.devicePixelRatio() != devicePixelRatioF())
    picture_.setDevicePixelRatio(devicePixelRatioF());
  if (showAll_) {
    // The opponents' hole cards as the game draws them face up at a showdown, laid over the
    // step's own picture card by card, so that the board stays as far as the step had dealt it.
    TableState faces = s.table;
    faces.stage = Stage::Showdown;
    faces.uncontested = 0;
    faces.folded = faces.sitsOut;  // the folded hands too
    picture_.redraw(faces);
    const QImage faceUp = picture_.image().copy();
    picture_.redraw(s.table);
    shown_ = picture_.image().copy();
    QPainter p(&shown_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int seat = kFirstOpponent; seat < kSeatCount; ++seat) {
      if (!holdsCards(faces, seat)) continue;
      const CardPosition& at = kSeatLayout[static_cast<std::size_t>(seat)].cards;
      for (int k = 0; k < kHoleCardCount; ++k) {
        const QRect card = picture_.deviceRect(
            QRect(at.x0 + at.dx * k, at.y0 + at.dy * k, images::kCardWidth, images::kCardHeight));
        const QRectF logical(QPointF(card.topLeft()) / shown_.devicePixelRatio(),
                             QSizeF(card.size()) / shown_.devicePixelRatio());
        p.drawImage(logical, faceUp, card);
      }
    }
  } else {
    picture_.redraw(s.table);
    shown_ = picture_.image().copy();
  }
  const bool atEnd = step_ == stepCount() - 1;
  paintLabels(shown_, s.table, atEnd && hand_ ? hand_->resultLine : std::string());
  view_->setPixmap(QPixmap::fromImage(shown_));

  QString line =
      QString("Step %1 of %2   Pot %3   Cash:").arg(step_ + 1).arg(stepCount()).arg(s.table.pot);
  for (int seat = 0; seat < kSeatCount; ++seat)
    line += QString(" %1 %2")
                .arg(qtText(kSeatNames[static_cast<std::size_t>(seat)]))
                .arg(s.table.cash[static_cast<std::size_t>(seat)]);
  potAndCash_->setText(line);

  QStringList streets;
  if (showAll_)
    for (const auto& [first, e] : streetEquities_)
      if (first <= step_) streets << qtText(streetEquityText(e));
  equities_->setText(streets.join("\n"));
}

void Replayer::togglePlay() {
  if (timer_->isActive()) {
    timer_->stop();
    play_->setText("Play");
    return;
  }
  if (steps_.empty()) return;
  if (step_ + 1 >= stepCount()) goTo(0);
  timer_->start();
  play_->setText("Pause");
}

void Replayer::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      return goTo(step_ - 1);
    case Qt::Key_Right:
      return goTo(step_ + 1);
    case Qt::Key_Home:
      return goTo(0);
    case Qt::Key_End:
      return goTo(stepCount() - 1);
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace holdem::ui
