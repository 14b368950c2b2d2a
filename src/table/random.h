#pragma once
// The one random stream of the game: a 64-bit linear congruential generator. The shuffle draws
// from it modulo 52, the opponents' decisions modulo 100.
#include <cstdint>

namespace holdem {

// The seed is stepped once by the 32-bit generator with multiplier 22695477 (low half of the
// state; the high half starts at 0). Each draw then steps the whole 64-bit state by the
// multiplier 346 * 2^32 + 20021 and takes bits 32-62: the stream the game's deals are made of,
// so that a seed always deals the same hands.
struct Random {
  static constexpr std::uint32_t kSeedMultiplier = 22695477u;
  static constexpr std::uint64_t kMultiplier = 0x0000015A00004E35ull;
  static constexpr std::uint64_t kIncrement = 1u;
  static constexpr int kDrawShift = 32;
  static constexpr std::uint64_t kDrawMask = 0x7FFFFFFFu;

  std::uint64_t state = 0;

  void seed(std::uint32_t seed) { state = static_cast<std::uint32_t>(seed * kSeedMultiplier + 1u); }

  // 0 to 2147483647. Inline: the shuffle takes 40,002 of these per deal.
  std::int32_t next() {
    state = state * kMultiplier + kIncrement;
    return static_cast<std::int32_t>((state >> kDrawShift) & kDrawMask);
  }

  // One roll of an opponent's decision: 0 to 99.
  int rollPercent() { return next() % 100; }
};

}  // namespace holdem
