#include "ui/app/startup_time.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace holdem::ui {
namespace {

constexpr int kStartTimeField = 22;  // of /proc/self/stat, in clock ticks after boot
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kNanosecondsPerMillisecond = 1000000;

}  // namespace

std::int64_t millisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  // The second field, the command name, may hold blanks: count the fields after its ")".
  const auto close = line.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(line.substr(close + 1));
  std::string field;
  for (int n = 3; n <= kStartTimeField; ++n)
    if (!(fields >> field)) return -1;
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  const std::int64_t startedMs = std::stoll(field) * kMillisecondsPerSecond / ticksPerSecond;
  const std::int64_t nowMs =
      std::int64_t(now.tv_sec) * kMillisecondsPerSecond + now.tv_nsec / kNanosecondsPerMillisecond;
  return nowMs - startedMs;
}

}  // namespace holdem::ui
