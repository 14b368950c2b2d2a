// The sound: every event of the game that has a sound plays it, a played match of either rule
// set sounds every deal and every hand's end, nothing plays with sound off, and our synthesised
// sounds are valid WAV files of their planned length.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <vector>

#include "cli/session.h"
#include "cli/simulate.h"
#include "settings/memory_settings.h"
#include "ui/sound/game_sounds.h"
#include "ui/sound/sound_synth.h"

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

// A hand's end with the pots won by the seats given.
HandEndedEvent handEnded(HandEnding ending, std::initializer_list<int> winners,
                         bool targetReached = false) {
  HandEndedEvent e;
  e.ending = ending;
  e.potCount = 1;
  for (int seat : winners) e.pots[0].won[seat] = 10;
  e.targetReached = targetReached;
  return e;
}

struct EventCase {
  const char* name;
  MatchEvent event;
  std::optional<Sound> expected;
};

const EventCase kEventCases[] = {
    {"hand dealt", HandStartedEvent{}, Sound::Deal},
    {"flop", StreetEvent{Stage::Flop}, Sound::Deal},
    {"turn", StreetEvent{Stage::Turn}, Sound::Deal},
    {"river", StreetEvent{Stage::River}, Sound::Deal},
    {"call", ActionEvent{Freak, ActionKind::Call, 4}, Sound::Chips},
    {"raise", ActionEvent{You, ActionKind::Raise, 8}, Sound::Chips},
    {"all-in call", ActionEvent{Geek, ActionKind::Call, 3, true}, Sound::Chips},
    {"check", ActionEvent{Master, ActionKind::Check}, Sound::Check},
    {"fold", ActionEvent{Champ, ActionKind::Fold}, Sound::Fold},
    {"the user wins", handEnded(HandEnding::Showdown, {You}), Sound::YouWin},
    {"the user wins a side pot", handEnded(HandEnding::Showdown, {You, Geek}), Sound::YouWin},
    {"an opponent wins", handEnded(HandEnding::Uncontested, {Robot}), Sound::OpponentWins},
    {"the target reached", handEnded(HandEnding::Showdown, {Geek}, true), Sound::MatchOver},
    {"the target reached uncontested", handEnded(HandEnding::Uncontested, {Geek}, true),
     Sound::MatchOver},
    {"hand abandoned", handEnded(HandEnding::Abandoned, {}), kSilent},
    {"match started", MatchStartedEvent{}, kSilent},
    {"cards dealt again", CardsDealtEvent{}, kSilent},
    {"cash adjusted", CashAdjustedEvent{Geek, 1000}, kSilent},
};

TEST(Sound, EachEventPlaysItsSound) {
  for (const EventCase& c : kEventCases) {
    SCOPED_TRACE(c.name);
    RecordingOutput output;
    GameSounds sounds(output);
    sounds.onMatchEvent(c.event);
    const std::vector<Sound> expected =
        c.expected ? std::vector<Sound>{*c.expected} : std::vector<Sound>{};
    EXPECT_EQ(output.played, expected);
  }
}

// Counts the hands a match deals and the hands that end with a pot won (a classic showdown may
// pay nobody), to hold the sounds heard against.
class HandCounter : public MatchListener {
public:
  void onMatchEvent(const MatchEvent& event) override {
    if (std::holds_alternative<HandStartedEvent>(event)) ++dealt;
    const auto* end = std::get_if<HandEndedEvent>(&event);
    if (!end || end->ending == HandEnding::Abandoned) return;
    bool paid = false;
    for (int pot = 0; pot < end->potCount; ++pot)
      for (std::int32_t share : end->pots[pot].won) paid = paid || share > 0;
    ended += paid ? 1 : 0;
  }
  int dealt = 0, ended = 0;
};

class PlayedSoundTest : public ::testing::TestWithParam<RuleSet> {};

// A seeded match played by the random user: every deal and every hand's end is heard, under
// either rule set, from the match's events alone.
TEST_P(PlayedSoundTest, EveryDealAndEveryHandsEndIsHeard) {
  MemorySettings settings;
  cli::Session session(settings, 20261225, GetParam());
  RecordingOutput output;
  GameSounds sounds(output);
  HandCounter hands;
  session.events.add(sounds);
  session.events.add(hands);
  ASSERT_TRUE(cli::startSession(session));
  const cli::SimulationSummary summary = cli::simulate(session, 300, cli::Policy::Random, 7);
  ASSERT_TRUE(summary.violation.empty()) << summary.violation;
  const auto heard = [&](std::initializer_list<Sound> kinds) {
    int n = 0;
    for (Sound played : output.played)
      for (Sound kind : kinds) n += played == kind ? 1 : 0;
    return n;
  };
  ASSERT_GT(hands.ended, 100);
  EXPECT_EQ(heard({Sound::YouWin, Sound::OpponentWins, Sound::MatchOver}), hands.ended);
  EXPECT_GE(heard({Sound::Deal}), hands.dealt);  // the streets are dealt aloud too
  EXPECT_GT(heard({Sound::Chips}), 0);
  EXPECT_GT(heard({Sound::Fold}), 0);
}

INSTANTIATE_TEST_SUITE_P(BothRules, PlayedSoundTest,
                         ::testing::Values(RuleSet::Classic, RuleSet::Standard),
                         [](const auto& info) {
                           return info.param == RuleSet::Classic ? "classic" : "standard";
                         });

TEST(Sound, NothingPlaysWithSoundOffAndTheVolumeReachesTheOutput) {
  RecordingOutput output;
  GameSounds sounds(output);
  sounds.setEnabled(false);
  for (const EventCase& c : kEventCases) sounds.onMatchEvent(c.event);
  EXPECT_TRUE(output.played.empty());
  sounds.setVolume(25);
  EXPECT_EQ(output.volume, 25);
  sounds.setEnabled(true);
  sounds.onMatchEvent(ActionEvent{Freak, ActionKind::Fold});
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
