#include "ui/equity/equity_window.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/app/screen_fit.h"
#include "ui/equity/range_grid.h"

namespace holdem::ui {
namespace {

constexpr int kFirstPlayers = 2;
constexpr double kTargetError = 0.0005;
// Partial answers reach the window at most this often; the first one at once.
constexpr std::chrono::milliseconds kRefresh{30};
constexpr const char* kStartHands[] = {"AhKh", "QsQc"};
// The property a field that cannot be read carries, beside its shade.
constexpr const char* kUnreadable = "unreadable";

QString percent(double chance) { return QString::number(100.0 * chance, 'f', 1) + "%"; }

std::optional<std::vector<odds::CardIndex>> cardsOf(const QLineEdit* input) {
  return odds::parseCards(input->text().trimmed().toStdString());
}

// A field whose text cannot be read is shaded until it can.
void markField(QLineEdit& field, bool bad) {
  if (field.property(kUnreadable).toBool() == bad) return;
  field.setProperty(kUnreadable, bad);
  field.setStyleSheet(bad ? "QLineEdit { background: #ffd2d2; }" : "");
}

}  // namespace

EquityWindow::EquityWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("equityWindow");
  setWindowTitle("Equity calculator");

  auto* players = new QGridLayout;
  count_ = new QSpinBox;
  count_->setObjectName("equityPlayerCount");
  count_->setRange(odds::kMinPlayers, odds::kMaxPlayers);
  count_->setValue(kFirstPlayers);
  players->addWidget(new QLabel("Players"), 0, 0);
  players->addWidget(count_, 0, 1);
  for (int p = 0; p < kPlayerRows; ++p) {
    names_[p] = new QLabel(QString("Player %1").arg(p + 1));
    inputs_[p] = new QLineEdit(p < kFirstPlayers ? kStartHands[p] : "random");
    inputs_[p]->setObjectName(QString("equityPlayer%1").arg(p + 1));
    inputs_[p]->setPlaceholderText("AhKh, QQ+, AKs, 15% or random");
    inputs_[p]->installEventFilter(this);
    inputs_[p]->setMinimumWidth(
        inputs_[p]->fontMetrics().horizontalAdvance("QQ+, AKs, ATo+, A5s-A2s, 76s"));
    results_[p] = new QLabel;
    results_[p]->setObjectName(QString("equityResult%1").arg(p + 1));
    results_[p]->setMinimumWidth(
        results_[p]->fontMetrics().horizontalAdvance("equity 100.0%   win 100.0%   tie 100.0%"));
    players->addWidget(names_[p], p + 1, 0);
    players->addWidget(inputs_[p], p + 1, 1);
    players->addWidget(results_[p], p + 1, 2);
    connect(inputs_[p], &QLineEdit::textEdited, this, [this, p] {
      if (p == edited_) grid_->setSelection(selectionOf(inputs_[p]->text().toStdString()));
      recompute();
    });
  }
  board_ = new QLineEdit;
  board_->setObjectName("equityBoard");
  board_->setPlaceholderText("none, or 3, 4 or 5 cards: Qh 7h 2c");
  dead_ = new QLineEdit;
  dead_->setObjectName("equityDead");
  dead_->setPlaceholderText("none");
  players->addWidget(new QLabel("Board"), kPlayerRows + 1, 0);
  players->addWidget(board_, kPlayerRows + 1, 1);
  players->addWidget(new QLabel("Dead cards"), kPlayerRows + 2, 0);
  players->addWidget(dead_, kPlayerRows + 2, 1);
  status_ = new QLabel;
  status_->setObjectName("equityStatus");
  status_->setWordWrap(true);
  players->addWidget(status_, kPlayerRows + 3, 0, 1, 3);
  players->setRowStretch(kPlayerRows + 4, 1);

  auto* rangeSide = new QVBoxLayout;
  editedText_ = new QLabel;
  grid_ = new RangeGrid;
  slider_ = new QSlider(Qt::Horizontal);
  slider_->setObjectName("equityPercent");
  slider_->setRange(0, 100);
  sliderText_ = new QLabel("0%");
  auto* sliderRow = new QHBoxLayout;
  sliderRow->addWidget(new QLabel("Strongest"));
  sliderRow->addWidget(slider_, 1);
  sliderRow->addWidget(sliderText_);
  rangeSide->addWidget(editedText_);
  rangeSide->addWidget(grid_, 1);
  rangeSide->addLayout(sliderRow);

  auto* whole = new QHBoxLayout(this);
  whole->addLayout(players);
  whole->addLayout(rangeSide, 1);

  connect(count_, &QSpinBox::valueChanged, this, [this] { recompute(); });
  connect(board_, &QLineEdit::textEdited, this, [this] { recompute(); });
  connect(dead_, &QLineEdit::textEdited, this, [this] { recompute(); });
  connect(grid_, &RangeGrid::selectionEdited, this, &EquityWindow::gridEdited);
  connect(slider_, &QSlider::valueChanged, this, &EquityWindow::sliderMoved);
  setEditedPlayer(1);
  recompute();
}

// The job is stopped and joined before the window goes, so no answer reaches a dead object.
EquityWindow::~EquityWindow() { job_ = {}; }

bool EquityWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    for (int p = 0; p < kPlayerRows; ++p)
      if (watched == inputs_[p]) setEditedPlayer(p);
  return QWidget::eventFilter(watched, event);
}

void EquityWindow::setEditedPlayer(int player) {
  edited_ = player;
  editedText_->setText(QString("Range of player %1").arg(player + 1));
  grid_->setSelection(selectionOf(inputs_[player]->text().toStdString()));
  // The slider shows this player's share when the range is one, else stands at 0.
  const QString text = inputs_[player]->text().trimmed();
  bool whole = false;
  const int share = text.endsWith('%') ? text.chopped(1).toInt(&whole) : 0;
  const int value = whole && share >= slider_->minimum() && share <= slider_->maximum() ? share : 0;
  const QSignalBlocker quiet(slider_);
  slider_->setValue(value);
  sliderText_->setText(QString("%1%").arg(value));
}

void EquityWindow::gridEdited() {
  inputs_[edited_]->setText(QString::fromStdString(selectionText(grid_->selection())));
  recompute();
}

void EquityWindow::sliderMoved(int value) {
  sliderText_->setText(QString("%1%").arg(value));
  if (value == 0) return;
  inputs_[edited_]->setText(QString("%1%").arg(value));
  grid_->setSelection(selectionOf(inputs_[edited_]->text().toStdString()));
  recompute();
}

void EquityWindow::recompute() {
  job_ = {};  // asks the old job to stop, and waits the few microseconds until it has
  const std::uint64_t generation = ++generation_;
  answer_.reset();
  const int players = count_->value();
  for (int p = 0; p < kPlayerRows; ++p) {
    names_[p]->setVisible(p < players);
    inputs_[p]->setVisible(p < players);
    results_[p]->setVisible(p < players);
    results_[p]->clear();
  }
  odds::EquityQuery query;
  QString fault;  // the first field that cannot be read; every such field is marked
  for (int p = 0; p < kPlayerRows; ++p) {
    const auto player = odds::playerFromText(inputs_[p]->text().trimmed().toStdString());
    markField(*inputs_[p], p < players && !player);
    if (p >= players) continue;
    if (player)
      query.players.push_back(*player);
    else if (fault.isEmpty())
      fault = QString("Player %1: not a hand, a range or random").arg(p + 1);
  }
  const auto board = cardsOf(board_), dead = cardsOf(dead_);
  markField(*board_, !board);
  markField(*dead_, !dead);
  if (fault.isEmpty() && !board) fault = "The board is not a list of cards";
  if (fault.isEmpty() && !dead) fault = "The dead cards are not cards";
  if (!fault.isEmpty()) {
    status_->setText(fault);
    return;
  }
  query.board = *board;
  query.dead = *dead;
  status_->setText("Counting…");

  QPointer<EquityWindow> self(this);
  job_ = std::jthread([self, query, generation](std::stop_token stop) {
    auto lastPost = std::chrono::steady_clock::now() - kRefresh;
    const auto post = [&](const odds::EquityAnswer& a) {
      QMetaObject::invokeMethod(
          self,
          [self, a, generation] {
            if (self) self->showAnswer(a, generation);
          },
          Qt::QueuedConnection);
    };
    odds::EquityOptions options;
    options.targetError = kTargetError;
    // Every core but one, which the table keeps for itself.
    options.threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()) - 1);
    options.progress = [&](const odds::EquityAnswer& a) {
      const auto now = std::chrono::steady_clock::now();
      if (now - lastPost < kRefresh) return;
      lastPost = now;
      post(a);
    };
    const odds::EquityOutcome outcome = odds::computeShowdownEquity(query, options, stop);
    if (stop.stop_requested()) return;
    if (outcome.answer) return post(*outcome.answer);
    const QString error = QString::fromStdString(outcome.error);
    QMetaObject::invokeMethod(
        self,
        [self, error, generation] {
          if (self && generation == self->generation_) self->status_->setText(error);
        },
        Qt::QueuedConnection);
  });
}

void EquityWindow::showAnswer(const odds::EquityAnswer& a, std::uint64_t generation) {
  if (generation != generation_) return;
  answer_ = a;
  for (std::size_t p = 0; p < a.players.size(); ++p) {
    const odds::PlayerEquity& e = a.players[p];
    results_[p]->setText(QString("equity %1   win %2   tie %3")
                             .arg(percent(e.equity), percent(e.win), percent(e.tie)));
  }
  const QString how = a.exact ? QString("exact, %L1 deals").arg(a.trials)
                              : QString("sampled, %L1 deals, standard error %2%")
                                    .arg(a.trials)
                                    .arg(100.0 * a.standardError, 0, 'f', 2);
  status_->setText(QString("%1 · %2 threads · %3 ms").arg(how).arg(a.threads).arg(a.ms, 0, 'f', 1));
}

void addEquityCalculatorAction(QMenu& menu, QWidget& owner) {
  QAction* open = menu.addAction("Equity calculator…");
  open->setObjectName("equityAction");
  QObject::connect(open, &QAction::triggered, &owner, [&owner] {
    auto* window = owner.findChild<EquityWindow*>("equityWindow");
    if (!window) {
      window = new EquityWindow(&owner);
      closeWithKeys(*window);
    }
    showOverParent(*window);
  });
}

}  // namespace holdem::ui
