#pragma once
// What the standard handlers act on besides their table: the window they draw on and ask, the
// match's listeners they tell, and the picture the window shows of the match, painted afresh
// before every box so that what the window shows and what the box speaks of agree.
#include <string_view>

#include "desktop.h"
#include "event_hub.h"
#include "standard/standard_table.h"

namespace holdem::standard {

// The picture of a standard match (its table as last painted), and whether the window shows it: a
// match that New game under other rules may adopt paints nothing of its own until it is adopted.
struct ShownPicture {
  TableState state;
  bool shown = false;
};

struct StandardOutputs {
  Desktop& view;
  EventHub& events;
  ShownPicture& picture;
};

// Paints the picture afresh from the table; the window draws it while it shows the match.
void repaintPicture(const StandardTable& st, StandardOutputs out);

// A message box over the picture painted afresh.
void tell(const StandardTable& st, StandardOutputs out, std::string_view text,
          std::string_view caption);

}  // namespace holdem::standard
