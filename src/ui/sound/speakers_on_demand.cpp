#include "ui/sound/speakers_on_demand.h"

#include "ui/app/plugins.h"
#include "ui/sound/audio_server.h"
#include "ui/sound/sound_plugin.h"

namespace holdem::ui {
namespace {

constexpr const char* kModule = "holdem_sound";
constexpr const char* kNoDevice = "no audio device found";

}  // namespace

SpeakersOnDemand::SpeakersOnDemand(QObject* parent) : QObject(parent) {
  if (!soundServerMayBeThere()) {
    tried_ = true;
    unavailable_ = kNoDevice;
  }
}

void SpeakersOnDemand::play(Sound sound) {
  if (!allowed_ || !load()) return;
  speakers_->play(sound);
}

void SpeakersOnDemand::setVolume(int percent) {
  volume_ = percent;
  if (speakers_) speakers_->setVolume(percent);
}

bool SpeakersOnDemand::load() {
  if (tried_) return speakers_ != nullptr;
  tried_ = true;
  QString error;
  auto* plugin = qobject_cast<SoundPlugin*>(loadPlugin(kModule, &error));
  if (!plugin) {
    giveUp("the sound module does not load: " + error);
    return false;
  }
  Speakers* made = plugin->newSpeakers(this);
  if (volume_ >= 0) made->setVolume(volume_);
  if (!made->load()) {
    giveUp(kNoDevice);
    return false;
  }
  speakers_ = made;
  return true;
}

void SpeakersOnDemand::giveUp(const QString& why) {
  unavailable_ = why;
  emit becameUnavailable(why);
}

}  // namespace holdem::ui
