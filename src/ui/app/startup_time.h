#pragma once
// Milliseconds since this process was started, for the start-up measurement.
#include <cstdint>

namespace holdem::ui {

// Read from the kernel's start time of the process (a resolution of one clock tick); -1 when
// that cannot be read.
std::int64_t millisecondsSinceProcessStart();

}  // namespace holdem::ui
