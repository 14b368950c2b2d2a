// What the window adds to the table: the Game and View menus, full screen, the info line below
// the table, the sound, the remembered window place and the match kept between runs.
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "flow/match.h"
#include "flow/options.h"
#include "present/bet_amounts.h"
#include "ui/game_sounds.h"
#include "ui/info_line.h"
#include "ui/kept_match.h"
#include "ui/main_window.h"
#include "ui/match_over.h"
#include "ui/odds_worker.h"
#include "ui/options_panel.h"
#include "ui/qt_desktop.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"
#include "ui/sound_effects.h"
#include "ui/standard_table.h"
#include "ui/table_view.h"
#include "ui/up_down.h"

namespace holdem::ui {
namespace {

// The View menu's volume steps, in percent.
constexpr std::array<int, 4> kVolumeSteps{25, 50, 75, 100};

}  // namespace

void MainWindow::buildExtras() {
  // The table above the info line; the line takes its height only while it says something.
  auto* centre = new QWidget(this);
  auto* column = new QVBoxLayout(centre);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(table_, 1);
  infoLine_ = new InfoLine(centre);
  column->addWidget(infoLine_);
  setCentralWidget(centre);
  table_->adoptControls();
  connect(table_, &TableView::scaleChanged, infoLine_, &InfoLine::setScale);

  // The odds line works out the chances off the window's thread, only while it is shown.
  odds_ = new OddsWorker(this);
  connect(odds_, &OddsWorker::textChanged, infoLine_,
          [this](const QString& text) { infoLine_->setPart(InfoPart::Odds, text); });

  // The sound listens to the game; the sounds are made after the first paint.
  speakers_ = new SoundEffects(this);
  speakers_->setVolume(preferences_.volume);
  sounds_ = std::make_unique<GameSounds>(*speakers_);
  sounds_->setEnabled(preferences_.sound);
  addGameListener(*sounds_);
  connect(table_, &TableView::firstPainted, speakers_,
          [this] { QTimer::singleShot(0, speakers_, [this] { speakers_->load(); }); });

  keptMatch_ = std::make_unique<KeptMatchRecorder>([this] { saveKeptMatch(); });
  addGameListener(*keptMatch_);
  options_->keepMatchCheck()->setChecked(preferences_.keepMatch);
  connect(options_->keepMatchCheck(), &QCheckBox::toggled, this, &MainWindow::setKeepMatch);

  buildMoreMenus();
}

void MainWindow::buildMoreMenus() {
  QMenuBar* bar = menuBar();
  QMenu* game = bar->addMenu("&Game");
  game->setObjectName("gameMenu");
  for (const char* name : {"newGameAction", "optionsAction", "aboutAction"})
    game->addAction(findChild<QAction*>(name));
  game->addSeparator();
  QAction* quit = game->addAction("Quit", QKeySequence::Quit, this, &QWidget::close);
  quit->setObjectName("quitAction");

  QMenu* view = bar->addMenu("&View");
  view->setObjectName("viewMenu");
  QAction* fullScreen =
      view->addAction("Full screen", QKeySequence::FullScreen, this, &MainWindow::toggleFullScreen);
  fullScreen->setObjectName("fullScreenAction");
  fullScreen->setCheckable(true);
  QAction* odds = view->addAction("Odds");
  odds->setObjectName("oddsAction");
  odds->setCheckable(true);
  odds->setChecked(preferences_.showOdds);
  connect(odds, &QAction::toggled, this, &MainWindow::setOddsShown);
  view->addSeparator();
  QAction* sound = view->addAction("Sound");
  sound->setObjectName("soundAction");
  sound->setCheckable(true);
  sound->setChecked(preferences_.sound);
  connect(sound, &QAction::toggled, this, &MainWindow::setSoundOn);
  QMenu* volume = view->addMenu("Volume");
  volume->setObjectName("volumeMenu");
  auto* steps = new QActionGroup(volume);
  for (int percent : kVolumeSteps) {
    QAction* step = volume->addAction(QString("%1%").arg(percent));
    step->setObjectName(QString("volume%1Action").arg(percent));
    step->setCheckable(true);
    step->setChecked(percent == preferences_.volume);
    steps->addAction(step);
    connect(step, &QAction::triggered, this, [this, percent] { setVolume(percent); });
  }
}

void MainWindow::startUpWithKeptMatch() {
  const KeptMatch& kept = preferences_.keptMatch;
  if (!preferences_.keepMatch || !kept.saved) {
    match_->startUp(*settings_);
    showOptionsOfStartUp();
    return;
  }
  KeptMatchStore file(*settings_, kept);
  match_->startUp(file);
  showOptionsOfStartUp();
  // The level is read at the next deal; the betting limit applies as its arrows would.
  options_->levelList()->setItemIndex(kept.aiLevelItem);
  options_->limitArrows()->setPosition(kept.limitStep);
  match_->applyBettingLimit(kept.limitStep);
}

void MainWindow::saveKeptMatch() {
  if (!preferences_.keepMatch) return;
  KeptMatch& kept = preferences_.keptMatch;
  kept.saved = true;
  const TableState& ts = match_->state();
  kept.cash = keptMatch_->cashToKeep(ts);
  kept.initialCash = ts.initialCash;
  kept.untilMargin = ts.untilMargin;
  kept.aiLevelItem = std::max(0, options_->levelList()->itemIndex());
  kept.limitStep = options_->limitArrows()->position();
  savePreferences();
}

void MainWindow::setKeepMatch(bool on) {
  preferences_.keepMatch = on;
  if (on) {
    saveKeptMatch();
  } else {
    savePreferences();
  }
}

void MainWindow::syncExtras() {
  infoLine_->setPart(InfoPart::Match,
                     matchIsOver(match_->state()) ? QString(kMatchOverText) : QString());
  if (preferences_.showOdds) odds_->show(match_->oddsSpot());
  // Where the table itself shows what a call or raise pays, the tooltips say what they do.
  const std::optional<BetAmounts> paid = match_->clickAmounts();
  if (!paid) {
    findChild<QPushButton*>("checkCallButton")->setToolTip("Check, or call the bet (C or Space)");
    findChild<QPushButton*>("raiseButton")->setToolTip("Bet or raise (R)");
    return;
  }

  // The tooltips of Check/Call and Raise say what the click pays; the captions stay as they are.
  const BetAmounts& amounts = *paid;
  const UserActions& offered = match_->state().actions;
  auto* checkOrCall = findChild<QPushButton*>("checkCallButton");
  auto* raise = findChild<QPushButton*>("raiseButton");
  const QString callKeys = " (C or Space)";
  if (!offered.checkOrCall)
    checkOrCall->setToolTip("Check, or call the bet" + callKeys);
  else if (amounts.checkOrCall == 0)
    checkOrCall->setToolTip("Check" + callKeys);
  else
    checkOrCall->setToolTip(QString("Call %1").arg(amounts.checkOrCall) + callKeys);
  raise->setToolTip(offered.raise ? QString("Raise %1 (R)").arg(amounts.raise)
                                  : QString("Raise (R)"));
}

void MainWindow::setOddsShown(bool on) {
  preferences_.showOdds = on;
  savePreferences();
  if (on)
    odds_->show(match_->oddsSpot());
  else
    odds_->clear();
}

void MainWindow::toggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void MainWindow::setSoundOn(bool on) {
  sounds_->setEnabled(on);
  preferences_.sound = on;
  savePreferences();
}

void MainWindow::setVolume(int percent) {
  sounds_->setVolume(percent);
  preferences_.volume = percent;
  savePreferences();
}

void MainWindow::showAsLastTime() {
  if (preferences_.windowGeometry.isEmpty() || !restoreGeometry(preferences_.windowGeometry))
    centreOnScreen();
  if (preferences_.fullScreen)
    showFullScreen();
  else
    show();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (auto* action = findChild<QAction*>("fullScreenAction")) action->setChecked(isFullScreen());
  if (preferences_.fullScreen == isFullScreen()) return;
  preferences_.fullScreen = isFullScreen();
  savePreferences();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Escape leaves full screen; the options panel and the boxes take it first while open.
  if (event->key() == Qt::Key_Escape && isFullScreen()) {
    toggleFullScreen();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  preferences_.windowGeometry = saveGeometry();
  saveKeptMatch();
  savePreferences();
  QMainWindow::closeEvent(event);
}

}  // namespace holdem::ui
