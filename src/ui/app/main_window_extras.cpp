// What the window adds to the table: the Game and View menus, full screen, the info line below
// the table, the sound, the remembered window place and the match kept between runs.
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "present/button_tips.h"
#include "ui/app/kept_match.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_desktop.h"
#include "ui/app/qt_text.h"
#include "ui/app/screen_fit.h"
#include "ui/app/window_placement.h"
#include "ui/history/history_feature.h"
#include "ui/options/options_panel.h"
#include "ui/options/radio_group.h"
#include "ui/options/up_down.h"
#include "ui/sound/game_sounds.h"
#include "ui/sound/speakers_on_demand.h"
#include "ui/table/info_line.h"
#include "ui/table/odds_worker.h"
#include "ui/table/table_view.h"

namespace holdem::ui {
namespace {

// The View menu's volume steps, in percent.
constexpr std::array<int, 4> kVolumeSteps{25, 50, 75, 100};

// F11 on every desktop (the platform's full-screen sequence has no key at all on some), then the
// platform's own keys; the menu shows the first.
QList<QKeySequence> fullScreenKeys() {
  QList<QKeySequence> keys{QKeySequence(Qt::Key_F11)};
  for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen))
    if (!keys.contains(key)) keys.append(key);
  return keys;
}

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
  infoLine_->keepPlace(preferences_.showOdds);
  setCentralWidget(centre);
  table_->adoptControls();
  connect(table_, &TableView::scaleChanged, infoLine_, &InfoLine::setScale);

  // The odds line works out the chances off the window's thread, only while it is shown.
  odds_ = new OddsWorker(this);
  connect(odds_, &OddsWorker::textChanged, infoLine_,
          [this](const QString& text) { infoLine_->setPart(InfoPart::Odds, text); });

  // The sound listens to the game; the sound module is loaded at the first sound after the
  // first paint.
  speakers_ = new SpeakersOnDemand(this);
  speakers_->setVolume(preferences_.volume);
  sounds_ = std::make_unique<GameSounds>(*speakers_);
  sounds_->setEnabled(preferences_.sound);
  addMatchListener(*sounds_);
  connect(table_, &TableView::firstPainted, speakers_, [this] { speakers_->allow(); });

  keptMatch_ = std::make_unique<KeptMatchRecorder>([this] { saveKeptMatch(); });
  addMatchListener(*keptMatch_);
  optionsValues_.keepMatch = preferences_.keepMatch;

  buildMoreMenus();

  // A preferences file refused at the start is told once, on standard error and in a box that
  // does not stop the game.
  if (const QString refusal = preferencesRefusal(files_.preferences); !refusal.isEmpty()) {
    std::fprintf(stderr, "holdem: %s\n", refusal.toLocal8Bit().constData());
    auto* box =
        new QMessageBox(QMessageBox::Warning, "Preferences", refusal, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    QTimer::singleShot(0, box, &QWidget::show);
  }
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
  QAction* fullScreen = view->addAction("Full screen", this, &MainWindow::toggleFullScreen);
  fullScreen->setShortcuts(fullScreenKeys());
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
  // Without an audio device the menu says so, and there is nothing to turn on or up.
  const auto showUnavailable = [sound, volume](const QString& why) {
    sound->setText("Sound (" + why + ")");
    sound->setEnabled(false);
    volume->setEnabled(false);
  };
  if (!speakers_->unavailable().isEmpty()) showUnavailable(speakers_->unavailable());
  connect(speakers_, &SpeakersOnDemand::becameUnavailable, sound, showUnavailable);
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
  optionsValues_.level = kept.aiLevelItem;
  optionsValues_.limitStep = kept.limitStep;
  match_->applyBettingLimit(kept.limitStep);
}

void MainWindow::saveKeptMatch() {
  if (!preferences_.keepMatch) return;
  KeptMatch& kept = preferences_.keptMatch;
  kept.saved = true;
  const TableState& ts = match_->state();
  kept.cash = keptMatch_->cashToKeep().value_or(ts.cash);
  kept.initialCash = ts.initialCash;
  kept.untilMargin = ts.untilMargin;
  kept.aiLevelItem = std::max(0, levelItem());
  kept.limitStep = limitStep();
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
  infoLine_->setPart(InfoPart::Match, match_->matchOver() ? QString(kMatchOverText) : QString());
  if (preferences_.showOdds) odds_->show(match_->oddsSpot());
  // The tooltips of Check/Call and Raise say what the click pays; the captions stay as they are.
  const ButtonTips tips = match_->buttonTips();
  const auto showTip = [this](std::string_view name, std::string_view tip) {
    const ButtonRow& row = *std::ranges::find(kButtons, name, &ButtonRow::name);
    findChild<QPushButton*>(qtText(name))->setToolTip(qtText(tooltipWithKeys(tip, row)));
  };
  showTip("checkCallButton", tips.checkOrCall);
  showTip("raiseButton", tips.raise);
}

void MainWindow::setOddsShown(bool on) {
  preferences_.showOdds = on;
  infoLine_->keepPlace(on);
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
  const bool restored =
      !preferences_.windowGeometry.isEmpty() && restoreGeometry(preferences_.windowGeometry);
  if (!restored) centreOnScreen();
  // The saved frame may come from a larger screen, or from a file the window did not write: it
  // is clamped before the window shows, and again once its frame is known.
  if (restored) keepOnScreen();
  if (preferences_.fullScreen)
    showFullScreen();
  else
    show();
  if (restored && !isFullScreen() && !isMaximized()) keepOnScreen();
}

void MainWindow::keepOnScreen() {
  history().fitLogToScreen();
  // The screen the frame's centre is on (a second monitor it was left on), else the window's.
  const QScreen* shown = QGuiApplication::screenAt(frameGeometry().center());
  if (!shown) shown = screen();
  if (!shown) return;
  // The frame the window manager adds; before it is known (until the window has been shown and
  // framed, which may come after show() returns) the most a frame takes is left for it.
  const QSize framed = frameGeometry().size() - size();
  const QSize margins = framed.isNull() ? kFrameAllowance : framed;
  const QRect placed =
      placeOnScreen(frameGeometry(), shown->availableGeometry(), minimumSizeHint() + margins);
  resize(placed.size() - margins);
  move(placed.topLeft());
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
