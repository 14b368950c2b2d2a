#pragma once
// The statistics of the finished hands of a history file, or of a range of them.
#include <optional>

#include "history/history_store.h"
#include "stats/statistics.h"

namespace holdem::stats {

// Adds the finished hands of range to stats, oldest first; false on a read fault.
bool addHistory(Statistics& stats, history::HistoryStore& store,
                const history::HandRange& range = {});

}  // namespace holdem::stats
