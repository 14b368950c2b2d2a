#pragma once
// The sound of the game: it listens to what the match reports and plays the sound of each event
// on an output. It never touches the game; with sound off it plays nothing.
#include <optional>

#include "events.h"
#include "ui/sound/sounds.h"

namespace holdem::ui {

// The sound an event makes, if any.
std::optional<Sound> soundOf(const MatchEvent& event);

// Where sounds go: the speakers, or a recording fake in tests.
class SoundOutput {
public:
  virtual ~SoundOutput() = default;
  virtual void play(Sound sound) = 0;
  virtual void setVolume(int percent) = 0;
};

class GameSounds : public MatchListener {
public:
  explicit GameSounds(SoundOutput& output) : output_(output) {}

  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  void setVolume(int percent) { output_.setVolume(percent); }

  void onMatchEvent(const MatchEvent& event) override;

private:
  SoundOutput& output_;
  bool enabled_ = true;
};

}  // namespace holdem::ui
