#pragma once
// Where a match's events go: the listeners the window or the driver has added, told each event in
// the order they were added. With no listener the game runs exactly as with one.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "events.h"

namespace holdem {

class EventHub {
public:
  void add(MatchListener& listener) { listeners_.push_back(&listener); }
  void remove(MatchListener& listener) { std::erase(listeners_, &listener); }

  // Listeners neither add nor remove while an event is told.
  void publish(const MatchEvent& event) const {
    for (MatchListener* listener : listeners_) listener->onMatchEvent(event);
  }

private:
  std::vector<MatchListener*> listeners_;
};

}  // namespace holdem
