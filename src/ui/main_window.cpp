#include "ui/main_window.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <cassert>
#include <stdexcept>
#include <string>

#include "errors.h"
#include "flow/deal.h"
#include "flow/match.h"
#include "flow/options.h"
#include "flow/user_actions.h"
#include "present/options_shown.h"
#include "present/table_texts.h"
#include "standard/standard_game.h"
#include "ui/fonts.h"
#include "ui/game_sounds.h"
#include "ui/history_feature.h"
#include "ui/kept_match.h"
#include "ui/log_dock.h"
#include "ui/options_panel.h"
#include "ui/qt_desktop.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"
#include "ui/rules_box.h"
#include "ui/seat_layout.h"
#include "ui/standard_table.h"
#include "ui/statistics_window.h"
#include "ui/table_view.h"
#include "ui/up_down.h"

namespace holdem::ui {
namespace {

constexpr char kTitle[] = "Texas hold'em";
constexpr char kErrorCaption[] = "Error";

// The handler behind each push button, and the presented state it shows.
struct ButtonBinding {
  std::string_view name;
  void (MainWindow::*handler)();
  ButtonShown TableTexts::*shown;
};

// clang-format off
//   button             handler                      shown
constexpr std::array<ButtonBinding, kButtons.size()> kButtonBindings{{
    {"dealButton",      &MainWindow::dealNextHand,   &TableTexts::deal},
    {"checkCallButton", &MainWindow::checkOrCall,    &TableTexts::checkOrCall},
    {"raiseButton",     &MainWindow::raise,          &TableTexts::raise},
    {"foldButton",      &MainWindow::fold,           &TableTexts::fold},
}};
// clang-format on

QColor colour(Rgb c) { return QColor(c.red, c.green, c.blue); }

// The row of a layout table named name; a table that lacks it is a fault of the program, found
// at start-up.
template <typename Rows>
std::size_t indexOf(const Rows& rows, std::string_view name) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].name == name) return i;
  throw std::logic_error("the window's layout has no control " + std::string(name));
}

void setTextColour(QWidget* widget, Rgb c) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour(c));
  widget->setPalette(palette);
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<SettingsStore> settings, WindowFiles files, QWidget* parent)
    : QMainWindow(parent),
      settings_(std::move(settings)),
      files_(std::move(files)),
      preferences_(readPreferences(files_.preferences)) {
  // The window and its controls, as the layout tables give them.
  setWindowTitle(kTitle);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(tableFont(FontKind::Normal));
  table_ = new TableView(ts_, this);
  table_->setObjectName("table");
  table_->setAccessibleName("Table");
  buildMenu();
  buildLabels();
  buildButtons();
  options_ = new OptionsPanel(table_);
  options_->hide();
  connectOptions();
  desktop_ = std::make_unique<QtDesktop>(*this, *table_, [this] { syncDisplay(); });
  desktop_->setFixedClock(files_.fixedClock);
  buildExtras();

  // The game's start-up, then the widgets show what it has set.
  // The hand history listens from the first deal; its file opens once the table has painted.
  history_ = std::make_unique<HistoryFeature>(*this, ts_, files_.history, preferences_,
                                              [this] { savePreferences(); });
  history_->addMenu(*menuBar());
  addStatisticsCommand(*this);
  desktop_->addListener(history_->recorder());
  desktop_->addListener(history_->log());
  connect(table_, &TableView::firstPainted, history_.get(), &HistoryFeature::openFile,
          Qt::QueuedConnection);
  overlay_ = std::make_unique<StandardOverlay>(table_);
  standardRules_ = preferences_.rules == RuleSetChoice::Standard;
  if (standardRules_) {
    seatChosenOpponents(standard_);
    standard::startUp(standard_, *desktop_, *settings_);
    showOptionsOfStartUp();
  } else {
    startUpWithKeptMatch();
  }
  syncDisplay();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu() {
  QMenuBar* bar = menuBar();
  QAction* newGame = bar->addAction("New game");
  newGame->setObjectName("newGameAction");
  newGame->setShortcut(QKeySequence::New);
  connect(newGame, &QAction::triggered, this, &MainWindow::startNewMatch);
  QAction* options = bar->addAction("Options");
  options->setObjectName("optionsAction");
  connect(options, &QAction::triggered, this, &MainWindow::toggleOptionsPanel);
  QAction* about = bar->addAction("About");
  about->setObjectName("aboutAction");
  about->setShortcut(QKeySequence::HelpContents);
  connect(about, &QAction::triggered, this, &MainWindow::showRules);
}

void MainWindow::buildLabels() {
  for (std::size_t i = 0; i < kMainLabels.size(); ++i) {
    const LabelRow& row = kMainLabels[i];
    auto* label = new QLabel(qtText(row.text), table_);
    label->setObjectName(qtText(row.name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(tableFont(row.font));
    setTextColour(label, row.colour);
    label->setAccessibleName(qtText(row.accessible));
    label->move(row.left, row.top);
    label->adjustSize();
    labels_[i] = label;
  }
}

void MainWindow::buildButtons() {
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    const ButtonRow& row = kButtons[i];
    auto* button = new QPushButton(qtText(row.caption), table_);
    button->setObjectName(qtText(row.name));
    button->setGeometry(row.left, kButtonTop, kButtonWidth, kButtonHeight);
    button->setToolTip(qtText(row.tooltip));
    button->setAccessibleName(button->text());
    button->setAccessibleDescription(qtText(row.tooltip));
    // The keys below are the keyboard's way to the buttons; with no focus of their own, Space
    // always means Check/Call.
    button->setFocusPolicy(Qt::NoFocus);
    const auto handler = kButtonBindings[indexOf(kButtonBindings, row.name)].handler;
    connect(button, &QPushButton::clicked, this, handler);
    for (std::string_view key : row.keys) {
      if (key.empty()) continue;
      auto* shortcut = new QShortcut(QKeySequence(qtText(key)), this);
      shortcut->setAutoRepeat(false);
      connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled()) button->click();
      });
    }
    buttons_[i] = button;
  }
}

void MainWindow::connectOptions() {
  OptionsPanel* o = options_;
  connect(o, &OptionsPanel::initialCashEntered, this, [this] {
    const std::string text = options_->initialCashEdit()->text().toStdString();
    dispatch([&] {
      if (standardRules_)
        standard::applyInitialCash(standard_, *desktop_, *settings_, text);
      else
        applyInitialCash(ts_, *desktop_, *settings_, text);
    });
  });
  connect(o, &OptionsPanel::playUntilEntered, this, [this] {
    const std::string text = options_->playUntilEdit()->text().toStdString();
    dispatch([&] { applyPlayUntil(tableInPlay(), *desktop_, *settings_, text); });
  });
  connect(o, &OptionsPanel::limitStepChanged, this,
          [this](int step) { dispatch([&] { applyBettingLimit(tableInPlay(), step); }); });
  connect(o, &OptionsPanel::backgroundChosen, this, [this](int item) {
    dispatch([&] { applyBackground(tableInPlay(), *desktop_, *settings_, item); });
  });
  connect(o, &OptionsPanel::cardBackChosen, this, [this](int item) {
    dispatch([&] { applyCardBack(tableInPlay(), *desktop_, *settings_, item); });
  });
  connect(o, &OptionsPanel::rulesChosen, this, &MainWindow::chooseRules);
  connect(o, &OptionsPanel::opponentsChosen, this, &MainWindow::chooseOpponents);
}

// The options controls show the settings the start-up has loaded.
void MainWindow::showOptionsOfStartUp() {
  const OptionsShown shown = optionsAtStartUp(tableInPlay());
  options_->rulesList()->setItemIndex(standardRules_ ? 1 : 0);
  options_->opponentsList()->setItemIndex(preferences_.opponents == OpponentsChoice::Strong ? 1
                                                                                            : 0);
  options_->cardBackList()->setItemIndex(shown.cardBackItem);
  options_->backgroundList()->setItemIndex(shown.backgroundItem);
  options_->initialCashEdit()->setText(qtText(shown.initialCashText));
  options_->playUntilEdit()->setText(qtText(shown.untilText));
  options_->levelList()->setItemIndex(shown.levelItem);
}

void MainWindow::dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const HandlerError& error) {
    syncDisplay();
    showMessage(this, error.text(), kErrorCaption);
  }
  syncDisplay();
  history_->afterCommand(tableInPlay());
  assert(standardRules_ ? standard::standardStateIsOk(standard_) : stateIsOk(ts_));
}

void MainWindow::dealNextHand() {
  const auto level = aiLevelOfItem(options_->levelList()->itemIndex());
  dispatch([&] {
    if (standardRules_)
      standard::dealNextHand(standard_, *desktop_, *settings_, level);
    else
      holdem::dealNextHand(ts_, *desktop_, *settings_, level);
  });
}

void MainWindow::checkOrCall() {
  dispatch([&] {
    if (standardRules_)
      standard::userCheckOrCall(standard_, *desktop_);
    else
      userCheckOrCall(ts_, *desktop_);
  });
}

void MainWindow::raise() {
  dispatch([&] {
    if (standardRules_)
      standard::userBetOrRaise(standard_, *desktop_);
    else
      userRaise(ts_, *desktop_);
  });
}

void MainWindow::fold() {
  dispatch([&] {
    if (standardRules_)
      standard::userFold(standard_, *desktop_);
    else
      userFold(ts_, *desktop_);
  });
}

void MainWindow::startNewMatch() {
  const std::string text = options_->initialCashEdit()->text().toStdString();
  dispatch([&] { startNewMatchUnderChosenRules(text); });
}

void MainWindow::showLabel(std::size_t i, const std::string& shown, bool yellow) {
  QLabel* label = labels_[i];
  const QString value = QString::fromStdString(shown);
  const Rgb wanted = yellow ? kYellow : kMainLabels[i].colour;
  if (label->palette().color(QPalette::WindowText) != colour(wanted)) setTextColour(label, wanted);
  if (label->text() == value) return;
  label->setText(value);
  label->adjustSize();
  // A screen reader reads the label's name; it carries the text with it.
  const QString base = qtText(kMainLabels[i].accessible);
  label->setAccessibleName(value.isEmpty() ? base : base + ": " + value);
  label->setAccessibleDescription(value);
}

void MainWindow::syncDisplay() {
  const standard::StandardTexts standardTexts = standard::standardTexts(standard_);
  if (standardRules_) {
    // The picture draws what the standard table shows, all-in seats' cards included.
    ts_ = standardPictureState(standard_);
    table_->redraw(ts_);
    overlay_->show(standardTexts);
  } else {
    overlay_->hide();
  }
  const TableTexts texts = standardRules_ ? standardTexts.table : tableTexts(ts_);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatLayout& at = kSeatLayout[seat];
    showLabel(indexOf(kMainLabels, at.statusLabel), texts.status[seat], texts.yellow[seat]);
    showLabel(indexOf(kMainLabels, at.cashLabel), texts.cash[seat], false);
  }
  showLabel(indexOf(kMainLabels, "potAmount"), texts.pot, false);
  showLabel(indexOf(kMainLabels, "resultLine"), texts.result, false);

  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    const ButtonShown& shown =
        texts.*kButtonBindings[indexOf(kButtonBindings, kButtons[i].name)].shown;
    QPushButton* button = buttons_[i];
    button->setEnabled(shown.enabled);
    const QString caption = QString::fromStdString(shown.caption);
    if (!caption.isEmpty() && button->text() != caption) {  // only Check/Call changes
      button->setText(caption);
      button->setAccessibleName(caption);
    }
  }
  options_->setBetTexts(texts.smallBet, texts.bigBet);
  syncExtras();
}

// The rules chosen are kept in the preferences and take effect at the next New game.
void MainWindow::chooseRules(int item) {
  preferences_.rules = item == 1 ? RuleSetChoice::Standard : RuleSetChoice::Classic;
  savePreferences();
}

// The opponents chosen, like the rules, are kept in the preferences and take their seats at the
// next New game.
void MainWindow::chooseOpponents(int item) {
  preferences_.opponents = item == 1 ? OpponentsChoice::Strong : OpponentsChoice::Classic;
  savePreferences();
}

void MainWindow::seatChosenOpponents(standard::StandardTable& st) const {
  standard::seatOpponents(st, preferences_.opponents == OpponentsChoice::Strong
                                  ? standard::Opponents::Strong
                                  : standard::Opponents::Classic);
}

// New game under the rules chosen; the other rule set's match is given up only once the question
// is answered Yes and a hand has been dealt.
void MainWindow::startNewMatchUnderChosenRules(const std::string& initialCashText) {
  const bool wantStandard = preferences_.rules == RuleSetChoice::Standard;
  if (wantStandard == standardRules_) {
    if (standardRules_) {
      // The opponents chosen sit down only when the new match starts.
      standard::StandardTable next = standard_;
      seatChosenOpponents(next);
      const Deck before = next.table.deck;
      standard::startNewMatch(next, *desktop_, initialCashText);
      if (next.table.deck != before) standard_ = next;
    } else
      holdem::startNewMatch(ts_, *desktop_, initialCashText);
    return;
  }
  if (wantStandard) {
    standard::StandardTable next;
    next.table = ts_;
    seatChosenOpponents(next);
    const Deck before = next.table.deck;
    standard::startNewMatch(next, *desktop_, initialCashText);
    if (next.table.deck == before) return;  // not confirmed, or the cash was not a number
    standard_ = next;
    standardRules_ = true;
  } else {
    TableState next = standardPictureState(standard_);
    next.cash = standard_.table.cash;
    next.rules = RuleSet::Classic;
    next.button = 0;
    const Deck before = next.deck;
    holdem::startNewMatch(next, *desktop_, initialCashText);
    if (next.deck == before) return;
    ts_ = next;
    standardRules_ = false;
    // Raise's own caption back, and the name a screen reader reads with it (not "Bet").
    const std::size_t raise = indexOf(kButtons, "raiseButton");
    buttons_[raise]->setText(qtText(kButtons[raise].caption));
    buttons_[raise]->setAccessibleName(buttons_[raise]->text());
    table_->redraw(ts_);
  }
}

void MainWindow::centreOnScreen() {
  layout()->activate();
  resize(minimumSizeHint());  // the smallest size, before the window is placed
  if (const QScreen* shown = screen())
    move(shown->availableGeometry().center() - frameGeometry().center() + pos());
}

void MainWindow::addGameListener(GameListener& listener) { desktop_->addListener(listener); }

void MainWindow::savePreferences() {
  if (!files_.preferences.isEmpty()) writePreferences(files_.preferences, preferences_);
}

void MainWindow::toggleOptionsPanel() { options_->setHidden(!options_->isHidden()); }

void MainWindow::showRules() {
  if (!rules_) rules_ = new RulesBox(this);
  rules_->showCentred();
}

std::unique_ptr<MainWindow> openMainWindow(std::unique_ptr<SettingsStore> settings,
                                           WindowFiles files) {
  try {
    return std::make_unique<MainWindow>(std::move(settings), std::move(files));
  } catch (const HandlerError& error) {
    showMessage(nullptr, error.text(), kErrorCaption);
    return nullptr;
  }
}

}  // namespace holdem::ui
