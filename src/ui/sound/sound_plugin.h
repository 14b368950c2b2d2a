#pragma once
// What the window knows of the speakers, which live in a plugin module with Qt Multimedia
// (libholdem_sound.so) and are loaded at the first sound.
#include <QtPlugin>

#include "ui/sound/game_sounds.h"

class QObject;

namespace holdem::ui {

// The speakers: the game's sounds played on the default audio output.
class Speakers : public SoundOutput {
public:
  // Makes the sounds ready; false when there is no audio device (every play is then silent).
  virtual bool load() = 0;
};

class SoundPlugin {
public:
  virtual ~SoundPlugin() = default;
  virtual Speakers* newSpeakers(QObject* parent) = 0;  // owned by parent
};

}  // namespace holdem::ui

#define HOLDEM_SOUND_PLUGIN_IID "org.example.holdem.SoundPlugin/1"
Q_DECLARE_INTERFACE(holdem::ui::SoundPlugin, HOLDEM_SOUND_PLUGIN_IID)
