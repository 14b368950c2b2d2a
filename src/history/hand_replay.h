#pragma once
// A recorded hand step by step: for the deal and after each action, the table as the user saw
// it then, rebuilt as a TableState that the game's own drawing code can paint.
#include <string>
#include <vector>

#include "history/hand_record.h"
#include "table/table_state.h"

namespace holdem::history {

struct ReplayStep {
  int action = -1;    // the record's action shown by this step; -1 for the deal
  std::string words;  // the action in the log's words
  TableState table;   // cash, pot, statuses, stage and cards after it: what the picture draws
};

// The deal, then one step per action. background and cardBack are the pictures to paint with.
std::vector<ReplayStep> replaySteps(const HandRecord& hand, std::int32_t background,
                                    std::int32_t cardBack);

}  // namespace holdem::history
