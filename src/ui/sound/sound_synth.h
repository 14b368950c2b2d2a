#pragma once
// Our own sounds, computed sample by sample: soft sine tones with quick attacks and decays, and
// filtered noise for the cards. Quiet on purpose: the loudest sample is a third of full scale.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/sound/sounds.h"

namespace holdem::ui {

// The sound's samples at kSoundSampleRate, exactly its length in kSounds.
std::vector<std::int16_t> synthesiseSound(Sound sound);

// A RIFF/WAVE file (PCM, mono, 16 bits) of the samples.
std::string waveFile(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace holdem::ui
