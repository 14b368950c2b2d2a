#include "ui/app/main_window.h"

#include <QCheckBox>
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
#include "match/make_match.h"
#include "present/options_shown.h"
#include "present/table_texts.h"
#include "table/rule_set.h"
#include "ui/app/kept_match.h"
#include "ui/app/qt_desktop.h"
#include "ui/app/qt_text.h"
#include "ui/history/history_feature.h"
#include "ui/history/log_dock.h"
#include "ui/options/options_panel.h"
#include "ui/options/radio_group.h"
#include "ui/options/rules_box.h"
#include "ui/options/up_down.h"
#include "ui/sound/game_sounds.h"
#include "ui/statistics/statistics_command.h"
#include "ui/table/fonts.h"
#include "ui/table/seat_layout.h"
#include "ui/table/table_extras.h"
#include "ui/table/table_view.h"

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
  static const TableState kNoTableYet;
  table_ = new TableView(kNoTableYet, this);
  table_->setObjectName("table");
  table_->setAccessibleName("Table");
  buildMenu();
  buildLabels();
  buildButtons();
  desktop_ = std::make_unique<QtDesktop>(*this, *table_, [this] { syncDisplay(); });
  desktop_->setFixedClock(files_.fixedClock);
  match_ = makeMatch(preferences_.rules, *desktop_, events_, chosenOpponents());
  table_->showState(match_->picture());
  buildExtras();

  // The game's start-up, then the widgets show what it has set.
  // The hand history listens from the first deal; its file opens at the first command.
  history_ = std::make_unique<HistoryFeature>(
      *this, [this]() -> const TableState& { return match_->state(); }, files_.history,
      preferences_, [this] { savePreferences(); });
  history_->addMenu(*menuBar());
  addStatisticsCommand(*this);
  events_.add(history_->recorder());
  events_.add(history_->log());
  startUpWithKeptMatch();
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
    // Sized to its text once it is adopted by the table, in the font it has there.
    label->move(row.left, row.top);
    labels_[i] = label;
  }
}

void MainWindow::buildButtons() {
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    const ButtonRow& row = kButtons[i];
    auto* button = new QPushButton(qtText(row.caption), table_);
    button->setObjectName(qtText(row.name));
    button->setGeometry(row.left, kButtonTop, kButtonWidth, kButtonHeight);
    button->setToolTip(qtText(tooltipWithKeys(row.tooltip, row)));
    button->setAccessibleName(button->text());
    button->setAccessibleDescription(button->toolTip());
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

OptionsPanel& MainWindow::options() {
  if (!options_) buildOptionsPanel();
  return *options_;
}

// The panel as the start-up left it: hidden, showing the values kept for it, its controls grown
// with the table like those made at the start.
void MainWindow::buildOptionsPanel() {
  options_ = new OptionsPanel(table_);
  options_->hide();
  const OptionsValues& v = optionsValues_;
  options_->rulesList()->setItemIndex(v.rules);
  options_->opponentsList()->setItemIndex(v.opponents);
  options_->cardBackList()->setItemIndex(v.cardBack);
  options_->backgroundList()->setItemIndex(v.background);
  options_->initialCashEdit()->setText(v.initialCash);
  options_->playUntilEdit()->setText(v.playUntil);
  options_->levelList()->setItemIndex(v.level);
  options_->limitArrows()->setPosition(v.limitStep);
  options_->keepMatchCheck()->setChecked(v.keepMatch);
  options_->setBetTexts(v.smallBet, v.bigBet);
  connectOptions();
  table_->adoptLater(*options_);
}

int MainWindow::levelItem() const {
  return options_ ? options_->levelList()->itemIndex() : optionsValues_.level;
}

int MainWindow::limitStep() const {
  return options_ ? options_->limitArrows()->position() : optionsValues_.limitStep;
}

void MainWindow::connectOptions() {
  OptionsPanel* o = options_;
  connect(o->keepMatchCheck(), &QCheckBox::toggled, this, &MainWindow::setKeepMatch);
  connect(o, &OptionsPanel::initialCashEntered, this, [this] {
    const std::string text = options_->initialCashEdit()->text().toStdString();
    dispatch([&] { match_->applyInitialCash(*settings_, text); });
  });
  connect(o, &OptionsPanel::playUntilEntered, this, [this] {
    const std::string text = options_->playUntilEdit()->text().toStdString();
    dispatch([&] { match_->applyPlayUntil(*settings_, text); });
  });
  connect(o, &OptionsPanel::limitStepChanged, this,
          [this](int step) { dispatch([&] { match_->applyBettingLimit(step); }); });
  connect(o, &OptionsPanel::backgroundChosen, this,
          [this](int item) { dispatch([&] { match_->applyBackground(*settings_, item); }); });
  connect(o, &OptionsPanel::cardBackChosen, this,
          [this](int item) { dispatch([&] { match_->applyCardBack(*settings_, item); }); });
  connect(o, &OptionsPanel::rulesChosen, this, &MainWindow::chooseRules);
  connect(o, &OptionsPanel::opponentsChosen, this, &MainWindow::chooseOpponents);
}

// The options show the settings the start-up has loaded (the panel is not built yet).
void MainWindow::showOptionsOfStartUp() {
  const OptionsShown shown = optionsAtStartUp(match_->state());
  OptionsValues& v = optionsValues_;
  v.rules = static_cast<int>(match_->rules());
  v.opponents = preferences_.opponents == OpponentsChoice::Strong ? 1 : 0;
  v.cardBack = shown.cardBackItem;
  v.background = shown.backgroundItem;
  v.initialCash = qtText(shown.initialCashText);
  v.playUntil = qtText(shown.untilText);
  v.level = shown.levelItem;
}

void MainWindow::dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const HandlerError& error) {
    syncDisplay();
    showMessage(this, error.text(), kErrorCaption);
  }
  syncDisplay();
  history_->afterCommand();
  assert(match_->invariantsHold());
}

void MainWindow::dealNextHand() {
  const auto level = aiLevelOfItem(levelItem());
  dispatch([&] { match_->deal(*settings_, level); });
}

void MainWindow::checkOrCall() {
  dispatch([&] { match_->checkOrCall(); });
}

void MainWindow::raise() {
  dispatch([&] { match_->raise(); });
}

void MainWindow::fold() {
  dispatch([&] { match_->fold(); });
}

void MainWindow::startNewMatch() {
  const std::string text =
      (options_ ? options_->initialCashEdit()->text() : optionsValues_.initialCash).toStdString();
  dispatch([&] {
    // Under other rules than the match's, the match is replaced once the question is answered
    // Yes; the picture then shows the new one.
    if (newMatchUnderRules(match_, preferences_.rules, *desktop_, events_, text, chosenOpponents()))
      table_->showState(match_->picture());
  });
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
  const MatchTexts matchTexts = match_->texts();
  // Where the rules show the betting of the round, its marks are part of the table picture:
  // drawn again whenever they change.
  const TableExtras extras =
      matchTexts.betting ? TableExtras{matchTexts.roundBet, matchTexts.dealer, matchTexts.toAct}
                         : TableExtras{};
  if (!(extras == table_->picture().extras())) {
    table_->setExtras(extras);
    table_->redraw(match_->picture());
  }
  const TableTexts& texts = matchTexts.table;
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
    // An empty caption is the button's own.
    const QString caption =
        shown.caption.empty() ? qtText(kButtons[i].caption) : QString::fromStdString(shown.caption);
    if (button->text() != caption) {
      button->setText(caption);
      button->setAccessibleName(caption);
    }
  }
  if (options_) {
    options_->setBetTexts(texts.smallBet, texts.bigBet);
  } else {
    optionsValues_.smallBet = texts.smallBet;
    optionsValues_.bigBet = texts.bigBet;
  }
  syncExtras();
}

// The rules chosen are kept in the preferences and take effect at the next New game.
void MainWindow::chooseRules(int item) {
  if (const auto rules = ruleSetOfItem(item)) preferences_.rules = *rules;
  savePreferences();
}

// The opponents chosen, like the rules, are kept in the preferences and sit down at the next New
// game under the standard rules.
void MainWindow::chooseOpponents(int item) {
  preferences_.opponents = item == 1 ? OpponentsChoice::Strong : OpponentsChoice::Classic;
  savePreferences();
}

Opponents MainWindow::chosenOpponents() const {
  return preferences_.opponents == OpponentsChoice::Strong ? Opponents::Strong : Opponents::Classic;
}

void MainWindow::centreOnScreen() {
  layout()->activate();
  resize(minimumSizeHint());  // the smallest size, before the window is placed
  if (const QScreen* shown = screen())
    move(shown->availableGeometry().center() - frameGeometry().center() + pos());
}

void MainWindow::addMatchListener(MatchListener& listener) { events_.add(listener); }

void MainWindow::savePreferences() {
  if (!files_.preferences.isEmpty()) writePreferences(files_.preferences, preferences_);
}

void MainWindow::toggleOptionsPanel() { options().setHidden(!options().isHidden()); }

void MainWindow::showRules() {
  if (!rules_) rules_ = new RulesBox(this);
  rules_->setStandardRulesShown(preferences_.rules == RuleSetChoice::Standard);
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
