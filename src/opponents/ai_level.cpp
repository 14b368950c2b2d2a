#include "opponents/ai_level.h"

#include <array>

namespace holdem {

namespace {
constexpr std::array<std::int32_t, kAiLevelCount> kLevelThresholds{100, 70, 50, 20};
}  // namespace

std::optional<AiLevel> aiLevelOfItem(int item) {
  if (item < 0 || item >= kAiLevelCount) return std::nullopt;
  return static_cast<AiLevel>(item);
}

std::int32_t levelThreshold(AiLevel level) { return kLevelThresholds[static_cast<int>(level)]; }

std::int32_t aiLevelNumberOf(std::int32_t threshold) {
  for (int item = 0; item < kAiLevelCount; ++item)
    if (kLevelThresholds[item] == threshold) return item;
  return -1;
}

}  // namespace holdem
