#include "stats/history_statistics.h"

namespace holdem::stats {

bool addHistory(Statistics& stats, history::HistoryStore& store, const history::HandRange& range) {
  return store.forEachFinishedPlayIn(
      range, [&stats](const history::HandRecord& hand) { addHand(stats, hand); });
}

}  // namespace holdem::stats
