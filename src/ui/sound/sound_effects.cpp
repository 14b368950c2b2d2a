#include "ui/sound/sound_effects.h"

#include <QAudio>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "ui/sound/sound_synth.h"

namespace holdem::ui {

// The plugin object of the sound module.
class SoundModule : public QObject, public SoundPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID HOLDEM_SOUND_PLUGIN_IID)
  Q_INTERFACES(holdem::ui::SoundPlugin)
public:
  Speakers* newSpeakers(QObject* parent) override { return new SoundEffects(parent); }
};

namespace {

constexpr int kSpacingMs = 70;           // between sounds reported together
constexpr std::size_t kMostWaiting = 4;  // more at once are dropped: a click is not a concert
constexpr qreal kPercent = 100.0;

std::size_t indexOf(Sound sound) {
  for (std::size_t i = 0; i < kSounds.size(); ++i)
    if (kSounds[i].sound == sound) return i;
  return 0;
}

}  // namespace

SoundEffects::SoundEffects(QObject* parent) : QObject(parent) {
  spacing_.setSingleShot(true);
  spacing_.setInterval(kSpacingMs);
  connect(&spacing_, &QTimer::timeout, this, &SoundEffects::playNext);
}

SoundEffects::~SoundEffects() = default;

bool SoundEffects::load() {
  if (tried_) return loaded_;
  tried_ = true;
  if (QMediaDevices::defaultAudioOutput().isNull()) return false;  // no device: silent
  folder_ = std::make_unique<QTemporaryDir>();
  if (!folder_->isValid()) return false;
  for (std::size_t i = 0; i < kSounds.size(); ++i) {
    const QString path = folder_->filePath(
        QString::fromUtf8(kSounds[i].file.data(), qsizetype(kSounds[i].file.size())));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string bytes = waveFile(synthesiseSound(kSounds[i].sound), kSoundSampleRate);
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) return false;
    file.close();
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
    effect->setVolume(volume_);
    effects_[i] = effect;
  }
  loaded_ = true;
  return true;
}

void SoundEffects::play(Sound sound) {
  if (!loaded_) return;
  if (waiting_.size() >= kMostWaiting) return;
  waiting_.push_back(sound);
  if (!spacing_.isActive()) playNext();
}

void SoundEffects::playNext() {
  if (waiting_.empty()) return;
  QSoundEffect* effect = effects_[indexOf(waiting_.front())];
  waiting_.pop_front();
  if (effect && effect->status() != QSoundEffect::Error) effect->play();
  spacing_.start();
}

void SoundEffects::setVolume(int percent) {
  volume_ = QAudio::convertVolume(percent / kPercent, QAudio::LogarithmicVolumeScale,
                                  QAudio::LinearVolumeScale);
  for (QSoundEffect* effect : effects_)
    if (effect) effect->setVolume(volume_);
}

}  // namespace holdem::ui

#include "sound_effects.moc"
