#pragma once
// The speakers as the window holds them: the sound module (Qt Multimedia) is loaded at the first
// sound played once the window allows it, after its first paint; sounds before that are not
// played. Without a sound server nothing is loaded at all, and nothing is printed.
#include <QObject>
#include <QString>

#include "ui/sound/game_sounds.h"

namespace holdem::ui {

class Speakers;

class SpeakersOnDemand : public QObject, public SoundOutput {
  Q_OBJECT
public:
  explicit SpeakersOnDemand(QObject* parent = nullptr);

  void allow() { allowed_ = true; }
  void play(Sound sound) override;
  void setVolume(int percent) override;

  // Why no sound can be heard ("no audio device found"), or empty while it may be.
  const QString& unavailable() const { return unavailable_; }

signals:
  // Once, when it turns out that no sound can be heard.
  void becameUnavailable(const QString& why);

private:
  bool load();
  void giveUp(const QString& why);

  Speakers* speakers_ = nullptr;
  bool allowed_ = false;
  bool tried_ = false;
  int volume_ = -1;  // none set yet
  QString unavailable_;
};

}  // namespace holdem::ui
