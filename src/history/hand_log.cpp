#include "history/hand_log.h"

namespace holdem::history {

void HandLog::onMatchEvent(const MatchEvent& event) {
  bool changed = false;
  if (std::holds_alternative<HandStartedEvent>(event)) {
    // Only the previous hand stays above the new one, a blank line between them.
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(currentHandStart_));
    if (!lines_.empty()) lines_.push_back({});
    currentHandStart_ = lines_.size();
    changed = true;
  }
  for (const LogLine& line : words_.linesOf(event)) {
    changed = true;
    if (line.replacesHeading && currentHandStart_ < lines_.size()) {
      lines_[currentHandStart_].text = line.text;
      continue;
    }
    lines_.push_back({line.text, line.heading});
  }
  if (changed && changed_) changed_();
}

}  // namespace holdem::history
