#pragma once
// The n-th card, counting from 0 and lowest index first, of a set of cards held as a 64-bit
// mask: how the sampler draws from the cards left with no array to shuffle, so that no draw
// waits on the one before it. Two ways to the same card, so that a seed deals the same cards on
// every processor: one bit deposit where the processor has a fast one, a search by halves
// elsewhere.
#include <immintrin.h>

#include <bit>
#include <cstdint>

#include "odds/cards.h"

namespace holdem::odds::detail {

inline CardIndex nthCardBySearch(std::uint64_t cards, std::uint32_t n) {
  CardIndex at = 0;
  for (int width = 32; width > 0; width /= 2) {
    const std::uint64_t low = cards & ((std::uint64_t{1} << width) - 1);
    const auto lowCount = static_cast<std::uint32_t>(std::popcount(low));
    const bool above = n >= lowCount;
    n -= above ? lowCount : 0;
    at += above ? width : 0;
    cards = above ? cards >> width : low;
  }
  return at;
}

[[gnu::target("bmi2")]] inline CardIndex nthCardByDeposit(std::uint64_t cards, std::uint32_t n) {
  return std::countr_zero(_pdep_u64(std::uint64_t{1} << n, cards));
}

// Whether this processor deposits bits in a few cycles: the first two generations of AMD Zen
// have the instruction but take hundreds of cycles over it.
inline bool hasFastBitDeposit() {
  static const bool fast =
      __builtin_cpu_supports("bmi2") && !__builtin_cpu_is("znver1") && !__builtin_cpu_is("znver2");
  return fast;
}

}  // namespace holdem::odds::detail
