#include "stats/stats_json.h"

#include <cinttypes>
#include <cstdio>

namespace holdem::stats {
namespace {

void appendNumber(std::string& out, const std::optional<double>& value) {
  if (!value) {
    out += "null";
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", *value);
  out += text;
}

void appendInteger(std::string& out, std::int64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%" PRId64, value);
  out += text;
}

}  // namespace

std::string statsJson(const Statistics& stats) {
  std::string out = "{\"hands\":";
  appendInteger(out, stats.hands);
  out += ",\"seats\":[";
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatFigures f = figuresOf(stats.seats[seat]);
    if (seat > 0) out += ',';
    out += "{\"seat\":\"";
    out += kSeatNames[seat];  // plain letters: nothing to escape
    out += "\",\"dealt\":";
    appendInteger(out, f.dealt);
    out += ",\"vpip\":";
    appendNumber(out, f.vpip);
    out += ",\"pfr\":";
    appendNumber(out, f.pfr);
    out += ",\"af\":";
    appendNumber(out, f.af);
    out += ",\"wtsd\":";
    appendNumber(out, f.wtsd);
    out += ",\"wsd\":";
    appendNumber(out, f.wsd);
    out += ",\"net\":";
    appendInteger(out, f.net);
    out += ",\"bbPer100\":";
    appendNumber(out, f.bbPer100);
    out += '}';
  }
  out += "]}";
  return out;
}

}  // namespace holdem::stats
