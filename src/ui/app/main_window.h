#pragma once
// The main window: it holds the one match, lays out the table area from the layout tables, runs
// every handler through one dispatch and shows the presented state in its widgets.
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "desktop.h"
#include "event_hub.h"
#include "events.h"
#include "match/match.h"
#include "settings/settings_store.h"
#include "table/table_state.h"
#include "ui/app/preferences.h"
#include "ui/table/layout.h"

class QLabel;
class QPushButton;

namespace holdem::ui {

class GameSounds;
class InfoLine;
class OddsWorker;
class KeptMatchRecorder;
class HistoryFeature;
class OptionsPanel;
class SpeakersOnDemand;
class QtDesktop;
class RulesBox;
class TableView;

// The files where the window keeps what it adds to the game; an empty path keeps nothing there
// (the preferences are then the defaults, and nothing is recorded).
struct WindowFiles {
  QString preferences;
  QString history;
  // The clock at every seeding, for the tests' deals; none: the time.
  std::optional<std::uint32_t> fixedClock;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  // Builds the window and runs the start-up sequence with the first hand dealt. A settings file
  // that cannot be written raises SettingsWriteError.
  explicit MainWindow(std::unique_ptr<SettingsStore> settings, WindowFiles files = {},
                      QWidget* parent = nullptr);
  ~MainWindow() override;

  const TableState& state() const { return match_->state(); }
  const Match& match() const { return *match_; }
  TableView& table() const { return *table_; }
  // The options panel, built when first asked for: until then the window keeps what it shows.
  OptionsPanel& options();

  // Runs a handler; a HandlerError it raises is shown in a message box, and either way the
  // widgets then show the state.
  void dispatch(const std::function<void()>& handler);

  void centreOnScreen();
  void keepOnScreen();  // the frame whole on the screen's available area
  // Shows the window where it was last time (centred at its smallest size the first time), full
  // screen when it was left full screen.
  void showAsLastTime();

  // Tells listener every match event, of either rule set, from now on.
  void addMatchListener(MatchListener& listener);

  const Preferences& preferences() const { return preferences_; }
  HistoryFeature& history() const { return *history_; }
  const WindowFiles& files() const { return files_; }
  // Writes the preferences to their file, when the window has one.
  void savePreferences();

  InfoLine& infoLine() const { return *infoLine_; }
  GameSounds& sounds() const { return *sounds_; }

  // The View menu's commands.
  void toggleFullScreen();
  void setSoundOn(bool on);
  void setVolume(int percent);
  void setOddsShown(bool on);
  // The options panel's "Keep the match" box.
  void setKeepMatch(bool on);

  void toggleOptionsPanel();  // the menu command "Options"
  void showRules();           // the menu command "About": the rules box, modally

  // The handlers of the buttons and the menu, with what the controls hold.
  void dealNextHand();
  void checkOrCall();
  void raise();
  void fold();
  void startNewMatch();

protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void buildMenu();
  void buildMoreMenus();  // the Game and View menus, after the three commands
  void buildExtras();     // the info line, the sound and the kept match
  void startUpWithKeptMatch();
  void saveKeptMatch();
  void syncExtras();
  void buildLabels();
  void buildButtons();
  void connectOptions();
  void showOptionsOfStartUp();
  void buildOptionsPanel();
  int levelItem() const;  // the AI level chosen in the options
  int limitStep() const;  // the betting limit's position in the options
  void syncDisplay();
  void showLabel(std::size_t index, const std::string& text, bool yellow);
  // The rules chosen in the options panel, for the next New game.
  void chooseRules(int item);
  void chooseOpponents(int item);
  Opponents chosenOpponents() const;

  std::unique_ptr<SettingsStore> settings_;
  WindowFiles files_;
  Preferences preferences_;
  TableView* table_ = nullptr;
  OptionsPanel* options_ = nullptr;  // built when the panel is first opened
  // What the panel shows while it is not built, handed to it when it is.
  struct OptionsValues {
    int rules = 0;
    int opponents = 0;
    int cardBack = 0;
    int background = 0;
    int level = 0;
    int limitStep = kLimitStepMin;
    bool keepMatch = false;
    QString initialCash;
    QString playUntil;
    std::string smallBet;
    std::string bigBet;
  };
  OptionsValues optionsValues_;
  std::array<QLabel*, kMainLabels.size()> labels_{};
  std::array<QPushButton*, kButtons.size()> buttons_{};
  EventHub events_;  // the match's listeners: the history, the log, the sound, the statistics
  std::unique_ptr<QtDesktop> desktop_;
  std::unique_ptr<Match> match_;  // the one match, of the rules it was started under
  RulesBox* rules_ = nullptr;
  InfoLine* infoLine_ = nullptr;
  SpeakersOnDemand* speakers_ = nullptr;
  std::unique_ptr<GameSounds> sounds_;
  std::unique_ptr<KeptMatchRecorder> keptMatch_;
  OddsWorker* odds_ = nullptr;
  std::unique_ptr<HistoryFeature> history_;  // first to go: it stores a hand still in play
};

// The program's start: the main window, or nullptr after the start-up's settings error has been
// shown in a message box.
std::unique_ptr<MainWindow> openMainWindow(std::unique_ptr<SettingsStore> settings,
                                           WindowFiles files = {});

}  // namespace holdem::ui
