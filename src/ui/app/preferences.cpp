#include "ui/app/preferences.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

#include "settings/atomic_file.h"
#include "settings/write_target.h"
#include "table/rule_set.h"
#include "ui/table/layout.h"

namespace holdem::ui {
namespace {

constexpr char kGeometry[] = "window/geometry";
constexpr char kFullScreen[] = "window/fullScreen";
constexpr char kSound[] = "sound/enabled";
constexpr char kVolume[] = "sound/volume";
constexpr char kShowOdds[] = "view/odds";
constexpr char kShowLog[] = "view/log";
constexpr char kRecordHistory[] = "history/record";
constexpr char kRules[] = "rules/set";
constexpr char kOpponents[] = "rules/opponents";
constexpr char kKeepMatch[] = "match/keep";
constexpr char kKeptSaved[] = "match/saved";
constexpr char kKeptInitial[] = "match/initialCash";
constexpr char kKeptMargin[] = "match/untilMargin";
constexpr char kKeptLevel[] = "match/aiLevel";
constexpr char kKeptLimit[] = "match/limitStep";
constexpr int kHighestLevelItem = static_cast<int>(kLevelItemNames.size()) - 1;

QString keptCashKey(int seat) { return QString("match/cash%1").arg(seat); }

constexpr char kClassic[] = "classic";  // the opponents' names
constexpr char kStrong[] = "strong";

// "true"/"false" (and 1/0) as QSettings writes them; anything else is the fallback.
bool readFlag(const QSettings& file, const char* key, bool fallback) {
  const QString text = file.value(key).toString().trimmed().toLower();
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return fallback;
}

int readInteger(const QSettings& file, const char* key, int lowest, int highest, int fallback) {
  bool ok = false;
  const int value = file.value(key).toString().trimmed().toInt(&ok);
  return ok ? std::clamp(value, lowest, highest) : fallback;
}

std::optional<std::int32_t> readWhole(const QSettings& file, const QString& key) {
  bool ok = false;
  const int value = file.value(key).toString().trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

// The kept match, whole or not at all: one value missing or garbled keeps nothing.
KeptMatch readKeptMatch(const QSettings& file) {
  KeptMatch kept;
  if (!readFlag(file, kKeptSaved, false)) return {};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const auto cash = readWhole(file, keptCashKey(seat));
    if (!cash) return {};
    kept.cash[static_cast<std::size_t>(seat)] = *cash;
  }
  const auto initial = readWhole(file, kKeptInitial);
  const auto margin = readWhole(file, kKeptMargin);
  const auto level = readWhole(file, kKeptLevel);
  const auto limit = readWhole(file, kKeptLimit);
  if (!initial || !margin || !level || !limit) return {};
  if (*level < 0 || *level > kHighestLevelItem) return {};
  if (*limit < kLimitStepMin || *limit > kLimitStepMax) return {};
  kept.initialCash = *initial;
  kept.untilMargin = *margin;
  kept.aiLevelItem = *level;
  kept.limitStep = *limit;
  kept.saved = true;
  return kept;
}

}  // namespace

QString defaultPreferencesPath() {
  // QStandardPaths follows XDG_CONFIG_HOME and ignores a relative one.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/holdem/preferences.conf";
}

namespace {

// Where the preferences are written, through the one rule of every file the program writes;
// the refusal is empty when the path may be written.
WriteTarget targetOf(const QString& path) {
  return resolveWriteTarget(QFile::encodeName(path).toStdString());
}

}  // namespace

QString preferencesRefusal(const QString& path) {
  if (path.isEmpty()) return {};
  constexpr char kLeft[] = ": the preferences are the defaults, and the file is left as it is";
  const WriteTarget target = targetOf(path);
  if (!target.refusal.empty()) {
    const QString why = QFile::decodeName(target.refusal.c_str());
    return (why.contains(path) ? why : path + ": " + why) + kLeft;
  }
  const QFileInfo file(QFile::decodeName(target.path.c_str()));
  if (!file.isFile() || file.size() <= qint64{kMaxSettingsBytes}) return {};
  return QString("%1 is larger than %2 bytes%3").arg(path).arg(kMaxSettingsBytes).arg(kLeft);
}

Preferences readPreferences(const QString& path) {
  Preferences p;
  if (path.isEmpty() || !QFileInfo(path).isFile() || !preferencesRefusal(path).isEmpty()) return p;
  const QSettings file(path, QSettings::IniFormat);
  if (file.status() != QSettings::NoError) return p;
  if (const QVariant geometry = file.value(kGeometry); geometry.typeId() == QMetaType::QByteArray)
    p.windowGeometry = geometry.toByteArray();
  p.fullScreen = readFlag(file, kFullScreen, p.fullScreen);
  p.sound = readFlag(file, kSound, p.sound);
  p.volume = readInteger(file, kVolume, kLowestVolume, kHighestVolume, p.volume);
  p.showOdds = readFlag(file, kShowOdds, p.showOdds);
  p.showLog = readFlag(file, kShowLog, p.showLog);
  p.recordHistory = readFlag(file, kRecordHistory, p.recordHistory);
  const QString rules = file.value(kRules).toString().trimmed().toLower();
  if (const auto chosen = ruleSetOfName(rules.toStdString())) p.rules = *chosen;
  const QString opponents = file.value(kOpponents).toString().trimmed().toLower();
  if (opponents == kStrong) p.opponents = OpponentsChoice::Strong;
  p.keepMatch = readFlag(file, kKeepMatch, p.keepMatch);
  p.keptMatch = readKeptMatch(file);
  return p;
}

bool writePreferences(const QString& path, const Preferences& p) {
  if (path.isEmpty() || !preferencesRefusal(path).isEmpty()) return false;
  // Checked and its folders made before QSettings opens it: an open of a pipe would wait.
  const WriteTarget target = prepareWriteTarget(QFile::encodeName(path).toStdString());
  if (!target.refusal.empty()) return false;
  QSettings file(QFile::decodeName(target.path.c_str()), QSettings::IniFormat);
  file.setValue(kGeometry, p.windowGeometry);
  file.setValue(kFullScreen, p.fullScreen);
  file.setValue(kSound, p.sound);
  file.setValue(kVolume, p.volume);
  file.setValue(kShowOdds, p.showOdds);
  file.setValue(kShowLog, p.showLog);
  file.setValue(kRecordHistory, p.recordHistory);
  file.setValue(kRules, QString::fromUtf8(ruleSetName(p.rules).data(),
                                          static_cast<qsizetype>(ruleSetName(p.rules).size())));
  file.setValue(kOpponents, p.opponents == OpponentsChoice::Strong ? kStrong : kClassic);
  file.setValue(kKeepMatch, p.keepMatch);
  const KeptMatch& kept = p.keptMatch;
  file.setValue(kKeptSaved, kept.saved);
  for (int seat = 0; seat < kSeatCount; ++seat)
    file.setValue(keptCashKey(seat), kept.cash[static_cast<std::size_t>(seat)]);
  file.setValue(kKeptInitial, kept.initialCash);
  file.setValue(kKeptMargin, kept.untilMargin);
  file.setValue(kKeptLevel, kept.aiLevelItem);
  file.setValue(kKeptLimit, kept.limitStep);
  file.sync();
  return file.status() == QSettings::NoError;
}

}  // namespace holdem::ui
