#pragma once
// The speakers of the sound module: each sound synthesised once into a WAV file of a private
// temporary folder and played with Qt Multimedia. Without an audio device nothing is loaded and
// every play is silent, without a message.
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <deque>
#include <memory>

#include "ui/sound/sound_plugin.h"

class QSoundEffect;

namespace holdem::ui {

class SoundEffects : public QObject, public Speakers {
  Q_OBJECT
public:
  explicit SoundEffects(QObject* parent = nullptr);
  ~SoundEffects() override;

  // Writes and opens the sounds; does nothing a second time or without an audio device.
  bool load() override;
  bool loaded() const { return loaded_; }

  void play(Sound sound) override;
  void setVolume(int percent) override;

private:
  void playNext();

  std::unique_ptr<QTemporaryDir> folder_;
  std::array<QSoundEffect*, kSounds.size()> effects_{};
  bool loaded_ = false;
  bool tried_ = false;
  qreal volume_ = 0.5;
  // Several events of one click come at once: their sounds follow each other closely
  // instead of sounding together.
  std::deque<Sound> waiting_;
  QTimer spacing_;
};

}  // namespace holdem::ui
