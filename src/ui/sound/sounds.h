#pragma once
// The table's sounds: what each is for, its file name and its length. They are synthesised by
// sound_synth.cpp; nothing is read from elsewhere.
#include <array>
#include <string_view>

namespace holdem::ui {

enum class Sound { Deal, Chips, Check, Fold, YouWin, OpponentWins, MatchOver };

struct SoundRow {
  Sound sound;
  std::string_view file;
  int milliseconds;
};

// clang-format off
//   sound                 file                 ms
constexpr std::array<SoundRow, 7> kSounds{{
    {Sound::Deal,          "deal.wav",          180},
    {Sound::Chips,         "chips.wav",         260},
    {Sound::Check,         "check.wav",         220},
    {Sound::Fold,          "fold.wav",          240},
    {Sound::YouWin,        "you-win.wav",       480},
    {Sound::OpponentWins,  "opponent-wins.wav", 420},
    {Sound::MatchOver,     "match-over.wav",    900},
}};
// clang-format on

constexpr int kSoundSampleRate = 22050;  // mono, 16 bits

constexpr const SoundRow& soundRow(Sound sound) {
  for (const SoundRow& row : kSounds)
    if (row.sound == sound) return row;
  return kSounds[0];
}

}  // namespace holdem::ui
