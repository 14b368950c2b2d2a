#pragma once
// The preferences of everything the window adds to the game: its size and place, the sound, the
// odds line, the log, the hand history, the rule set and its opponents, and the kept match. They
// live in their own file, preferences.conf (INI), so that holdem.ini keeps exactly its twelve keys.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "table/rule_set.h"
#include "table/seats.h"

namespace holdem::ui {

using RuleSetChoice = RuleSet;  // the rule set New game plays under
// Who plays the opponents under the standard rules.
enum class OpponentsChoice { Classic, Strong };

// The match as it stood after its last finished hand: what a start with keepMatch on takes.
struct KeptMatch {
  bool saved = false;  // false: nothing kept yet
  std::array<std::int32_t, kSeatCount> cash{};
  std::int32_t initialCash = 0;
  std::int32_t untilMargin = 0;
  int aiLevelItem = 0;  // the options panel's AI level item, 0 to 3
  int limitStep = 1;    // the betting limit step, 1 to 5

  friend bool operator==(const KeptMatch&, const KeptMatch&) = default;
};

struct Preferences {
  // The window.
  QByteArray windowGeometry;  // QWidget::saveGeometry; empty: centred at its smallest size
  bool fullScreen = false;
  // Sound.
  bool sound = true;
  int volume = 50;  // percent, 0 to 100
  // What the window shows besides the table.
  bool showOdds = false;
  bool showLog = false;
  // The hand history.
  bool recordHistory = true;
  // The rules.
  RuleSetChoice rules = RuleSetChoice::Classic;
  OpponentsChoice opponents = OpponentsChoice::Classic;
  // The match kept between runs; off: every start is a new match, as holdem.ini gives it.
  bool keepMatch = false;
  KeptMatch keptMatch;

  friend bool operator==(const Preferences&, const Preferences&) = default;
};

constexpr int kLowestVolume = 0;
constexpr int kHighestVolume = 100;

// $XDG_CONFIG_HOME/holdem/preferences.conf, or ~/.config/holdem/preferences.conf.
QString defaultPreferencesPath();

// The preferences in the file; a missing or unreadable file, a file larger than holdem.ini may
// be, and any key that is missing or holds something else than its kind of value, give the
// defaults. Never fails.
Preferences readPreferences(const QString& path);

// Why the file is not read, or empty when it is: one larger than holdem.ini may be is refused,
// so that a huge file takes neither the memory nor the time of a start or a quit.
QString preferencesRefusal(const QString& path);

// Writes every preference; false when the file cannot be written (play goes on), and when it is
// refused: it is then left as it is.
bool writePreferences(const QString& path, const Preferences& preferences);

}  // namespace holdem::ui
