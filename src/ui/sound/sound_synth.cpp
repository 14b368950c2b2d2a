#include "ui/sound/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace holdem::ui {
namespace {

constexpr double kPeak = 0.33;  // of full scale: pleasant, not loud
constexpr double kFullScale = 32767.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A note of a sound: from `start` seconds, a sine at `hertz` (with a soft octave above),
// decaying by `decay` per second.
struct Note {
  double start, hertz, decay, level;
};

// clang-format off
//                                           start   hertz    decay  level
constexpr std::array<Note, 2> kCheckNotes{{ {0.000,  196.0,   28.0,  1.0},
                                            {0.090,  196.0,   28.0,  0.8} }};
constexpr std::array<Note, 3> kChipNotes{{  {0.000, 2637.0,   30.0,  0.6},
                                            {0.060, 3136.0,   32.0,  0.5},
                                            {0.115, 2794.0,   34.0,  0.4} }};
constexpr std::array<Note, 3> kYouWinNotes{{{0.000,  523.3,    6.0,  0.8},
                                            {0.110,  659.3,    6.0,  0.8},
                                            {0.220,  784.0,    5.0,  0.9} }};
constexpr std::array<Note, 2> kTheyWinNotes{{{0.000, 440.0,    6.0,  0.8},
                                            {0.160,  349.2,    6.0,  0.8} }};
constexpr std::array<Note, 4> kMatchNotes{{ {0.000,  392.0,    3.5,  0.7},
                                            {0.150,  523.3,    3.5,  0.7},
                                            {0.300,  659.3,    3.5,  0.7},
                                            {0.450,  784.0,    2.5,  0.8} }};
// clang-format on

// A fixed pseudo-random sequence for the noise; it has nothing to do with the game's generator.
class Noise {
public:
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
  }

private:
  std::uint32_t state_ = 0x2545f491u;
};

// A short linear fade at both ends, so that no sound starts or stops with a click.
double edges(double t, double length) {
  constexpr double kFade = 0.004;
  return std::clamp(std::min(t, length - t) / kFade, 0.0, 1.0);
}

template <std::size_t N>
double notes(const std::array<Note, N>& all, double t) {
  double sum = 0.0;
  for (const Note& n : all) {
    if (t < n.start) continue;
    const double u = t - n.start;
    const double attack = std::min(1.0, u / 0.005);
    const double phase = kTwoPi * n.hertz * u;
    sum +=
        n.level * attack * std::exp(-n.decay * u) * (std::sin(phase) + 0.25 * std::sin(2 * phase));
  }
  return sum / 1.25;
}

// Noise through a one-pole low-pass, its level following envelope(t).
template <typename Envelope>
std::vector<double> filteredNoise(std::size_t count, double smoothing, Envelope envelope) {
  Noise noise;
  std::vector<double> out(count);
  double low = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    low += smoothing * (noise.next() - low);
    out[i] = low * envelope(static_cast<double>(i) / kSoundSampleRate);
  }
  return out;
}

std::vector<double> shape(Sound sound, std::size_t count) {
  const auto at = [](std::size_t i) { return static_cast<double>(i) / kSoundSampleRate; };
  std::vector<double> out(count);
  switch (sound) {
    case Sound::Deal:  // a card sliding off the deck: a brisk swish
      return filteredNoise(
          count, 0.5, [](double t) { return 2.2 * std::exp(-22.0 * t) * std::min(1.0, t / 0.01); });
    case Sound::Fold:  // cards pushed away: a softer, darker swish
      return filteredNoise(count, 0.18, [](double t) {
        return 3.0 * std::sin(std::numbers::pi * std::min(1.0, t / 0.24)) * std::exp(-6.0 * t);
      });
    case Sound::Check:
      for (std::size_t i = 0; i < count; ++i) out[i] = notes(kCheckNotes, at(i));
      return out;
    case Sound::Chips:
      for (std::size_t i = 0; i < count; ++i) out[i] = notes(kChipNotes, at(i));
      return out;
    case Sound::YouWin:
      for (std::size_t i = 0; i < count; ++i) out[i] = notes(kYouWinNotes, at(i));
      return out;
    case Sound::OpponentWins:
      for (std::size_t i = 0; i < count; ++i) out[i] = notes(kTheyWinNotes, at(i));
      return out;
    case Sound::MatchOver:
      for (std::size_t i = 0; i < count; ++i) out[i] = notes(kMatchNotes, at(i));
      return out;
  }
  return out;
}

}  // namespace

std::vector<std::int16_t> synthesiseSound(Sound sound) {
  const std::size_t count =
      static_cast<std::size_t>(soundRow(sound).milliseconds) * kSoundSampleRate / 1000;
  std::vector<double> wave = shape(sound, count);
  double loudest = 0.0;
  for (double v : wave) loudest = std::max(loudest, std::abs(v));
  const double gain = loudest > 0.0 ? kPeak / loudest : 0.0;
  const double length = static_cast<double>(count) / kSoundSampleRate;
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSoundSampleRate;
    samples[i] =
        static_cast<std::int16_t>(std::lround(wave[i] * gain * edges(t, length) * kFullScale));
  }
  return samples;
}

std::string waveFile(const std::vector<std::int16_t>& samples, int sampleRate) {
  constexpr std::uint16_t kPcm = 1, kChannels = 1, kBits = 16;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  std::string out;
  auto word = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  out += "RIFF";
  word(36 + dataBytes, 4);
  out += "WAVEfmt ";
  word(16, 4);
  word(kPcm, 2);
  word(kChannels, 2);
  word(static_cast<std::uint32_t>(sampleRate), 4);
  word(static_cast<std::uint32_t>(sampleRate) * kChannels * kBits / 8, 4);
  word(kChannels * kBits / 8, 2);
  word(kBits, 2);
  out += "data";
  word(dataBytes, 4);
  for (std::int16_t s : samples) word(static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace holdem::ui
