// The sound: every event of the game that has a sound plays it, nothing plays with sound off, and
// our synthesised sounds are valid WAV files of their planned length.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <vector>

#include "table/table_state.h"
#include "ui/game_sounds.h"
#include "ui/sound_synth.h"

namespace holdem::ui {
namespace {

class RecordingOutput : public SoundOutput {
public:
  void play(Sound sound) override { played.push_back(sound); }
  void setVolume(int percent) override { volume = percent; }
  std::vector<Sound> played;
  int volume = -1;
};

constexpr std::optional<Sound> kSilent = std::nullopt;

// A state where the showdown has paid `winnerCash` to one seat of a match to 1800.
TableState showdownState(std::int32_t winnerCash) {
  TableState ts;
  ts.cash.fill(1000);
  ts.cash[Geek] = winnerCash;
  ts.initialCash = 1200;
  ts.untilMargin = 600;
  ts.result.outcome = Outcome::Showdown;
  return ts;
}

struct EventCase {
  const char* name;
  GameEvent event;
  std::int32_t geekCash;
  std::optional<Sound> expected;
};

const EventCase kEventCases[] = {
    {"hand dealt", {EventKind::HandStarted, 0, 0}, 1000, Sound::Deal},
    {"flop", {EventKind::Flop, 0, 0}, 1000, Sound::Deal},
    {"turn", {EventKind::Turn, 0, 0}, 1000, Sound::Deal},
    {"river", {EventKind::River, 0, 0}, 1000, Sound::Deal},
    {"call", {EventKind::Call, Freak, 4}, 1000, Sound::Chips},
    {"raise", {EventKind::Raise, You, 8}, 1000, Sound::Chips},
    {"check", {EventKind::Check, Master, 0}, 1000, Sound::Check},
    {"fold", {EventKind::Fold, Champ, 0}, 1000, Sound::Fold},
    {"the user wins", {EventKind::Win, You, 30}, 1000, Sound::YouWin},
    {"an opponent wins", {EventKind::Win, Robot, 30}, 1000, Sound::OpponentWins},
    {"hand ended short of the target", {EventKind::HandEnded, 0, 0}, 1799, kSilent},
    {"hand ended at the target", {EventKind::HandEnded, 0, 0}, 1800, Sound::MatchOver},
    {"match started", {EventKind::MatchStarted, 0, 0}, 1000, kSilent},
    {"small blind", {EventKind::PostSmallBlind, Expert, 1}, 1000, kSilent},
    {"big blind", {EventKind::PostBigBlind, Robot, 2}, 1000, kSilent},
    {"cash adjusted", {EventKind::Adjust, Geek, 1000}, 1000, kSilent},
};

TEST(Sound, EachEventPlaysItsSound) {
  for (const EventCase& c : kEventCases) {
    SCOPED_TRACE(c.name);
    RecordingOutput output;
    GameSounds sounds(output);
    sounds.onGameEvent(c.event, showdownState(c.geekCash));
    const std::vector<Sound> expected =
        c.expected ? std::vector<Sound>{*c.expected} : std::vector<Sound>{};
    EXPECT_EQ(output.played, expected);
  }
}

TEST(Sound, AnUncontestedWinNeverSoundsTheMatchEnd) {
  RecordingOutput output;
  GameSounds sounds(output);
  TableState ts = showdownState(1800);
  ts.result.outcome = Outcome::Uncontested;
  sounds.onGameEvent({EventKind::HandEnded, 0, 0}, ts);
  EXPECT_TRUE(output.played.empty());
}

TEST(Sound, NothingPlaysWithSoundOffAndTheVolumeReachesTheOutput) {
  RecordingOutput output;
  GameSounds sounds(output);
  sounds.setEnabled(false);
  for (const EventCase& c : kEventCases) sounds.onGameEvent(c.event, showdownState(c.geekCash));
  EXPECT_TRUE(output.played.empty());
  sounds.setVolume(25);
  EXPECT_EQ(output.volume, 25);
  sounds.setEnabled(true);
  sounds.onGameEvent({EventKind::Fold, Freak, 0}, TableState{});
  EXPECT_EQ(output.played, std::vector<Sound>{Sound::Fold});
}

// What `sox --i` says of each file: sample rate, channels, samples, and the length in seconds.
struct WaveCase {
  Sound sound;
  const char* samples;   // at 22050 Hz
  const char* duration;  // as sox prints it
};

constexpr WaveCase kWaves[] = {
    {Sound::Deal, "3969", "0.180000"},       {Sound::Chips, "5733", "0.260000"},
    {Sound::Check, "4851", "0.220000"},      {Sound::Fold, "5292", "0.240000"},
    {Sound::YouWin, "10584", "0.480000"},    {Sound::OpponentWins, "9261", "0.420000"},
    {Sound::MatchOver, "19845", "0.900000"},
};

QString soxSays(const QString& option, const QString& file) {
  QProcess sox;
  sox.start("sox", {"--i", option, file});
  if (!sox.waitForFinished(10000) || sox.exitCode() != 0) return "sox failed";
  return QString::fromUtf8(sox.readAllStandardOutput()).trimmed();
}

TEST(Sound, SynthesisedSoundsAreValidWavesOfTheirPlannedLength) {
  if (QStandardPaths::findExecutable("sox").isEmpty()) GTEST_SKIP() << "no sox";
  QTemporaryDir dir;
  for (const WaveCase& c : kWaves) {
    const std::string name(soundRow(c.sound).file);
    SCOPED_TRACE(name);
    const std::vector<std::int16_t> samples = synthesiseSound(c.sound);
    const QString path = dir.filePath(QString::fromStdString(name));
    std::ofstream(path.toStdString(), std::ios::binary) << waveFile(samples, kSoundSampleRate);
    EXPECT_EQ(soxSays("-t", path), "wav");
    EXPECT_EQ(soxSays("-r", path), "22050");
    EXPECT_EQ(soxSays("-c", path), "1");
    EXPECT_EQ(soxSays("-b", path), "16");
    EXPECT_EQ(soxSays("-s", path), c.samples);
    EXPECT_EQ(soxSays("-D", path), c.duration);
    // Not loud, and not silent: the loudest sample is a third of full scale.
    std::int16_t loudest = 0;
    for (std::int16_t s : samples) loudest = std::max<std::int16_t>(loudest, std::abs(s));
    EXPECT_GE(loudest, 10000);
    EXPECT_LE(loudest, 11000);
    EXPECT_EQ(samples.front(), 0) << "starts without a click";
  }
}

}  // namespace
}  // namespace holdem::ui
