#pragma once
// The equity sampler's own generator (xoshiro256**, seeded through splitmix64): fast, small and
// the same sequence on every platform for a given seed. It never touches the game's generator.
#include <cstdint>

namespace holdem::odds {

class SampleRandom {
public:
  explicit SampleRandom(std::uint64_t seed) {
    for (auto& word : state_) {
      seed += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
  }

  std::uint64_t next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
  }

  // 0 .. bound-1 by multiply-and-shift of the top 32 bits; the bias, under 2^-26 for the
  // bounds used here (at most 50), is far below any sampling error.
  std::uint32_t below(std::uint32_t bound) { return scaled(next() >> 32, bound); }

  // 0 .. bound-1 from 32 random bits, as below() does it; two calls can share one output.
  static std::uint32_t scaled(std::uint64_t bits32, std::uint32_t bound) {
    return static_cast<std::uint32_t>((bits32 * bound) >> 32);
  }

private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t state_[4]{};
};

}  // namespace holdem::odds
