/*
 * Derives each seat's figures with figuresOf and chains them into one json::Writer, whose finished
 * text is handed back at the end.
 */
#include "stats/stats_json.h"

#include "json/json_writer.h"

namespace holdem::stats {

std::string statsJson(const Statistics& stats) {
  json::Writer out;
  out.beginObject().key("hands").value(stats.hands).key("seats").beginArray();
  // The same index reads stats.seats and kSeatNames, so both must list the seats in one order; a
  // mismatch would put figures under the wrong name.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatFigures f = figuresOf(stats.seats[seat]);
    out.beginObject()
        .key("seat")
        .value(kSeatNames[seat])
        .key("dealt")
        .value(f.dealt)
        .key("vpip")
        .value(f.vpip)
        .key("pfr")
        .value(f.pfr)
        .key("af")
        .value(f.af)
        .key("wtsd")
        .value(f.wtsd)
        .key("wsd")
        .value(f.wsd)
        .key("net")
        .value(f.net)
        .key("bbPer100")
        .value(f.bbPer100)
        .endObject();
  }
  out.endArray().endObject();
  return out.take();
}

}  // namespace holdem::stats
