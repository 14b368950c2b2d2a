#pragma once
// The end of a match: a seat has reached the initial cash plus the margin at a showdown, and
// from then on the table offers nothing more than New game.
#include <cstdint>

#include "table/table_state.h"

namespace holdem::ui {

inline bool someoneReachedTheTarget(const TableState& ts) {
  const std::int64_t target = matchTarget(ts);
  for (const std::int32_t cash : ts.cash)
    if (cash >= target) return true;
  return false;
}

// The table as the end of a match leaves it: every action disabled, whether a seat reached the
// target at a showdown or Deal found the user or every opponent without cash.
inline bool matchIsOver(const TableState& ts) {
  const UserActions& a = ts.actions;
  return !a.deal && !a.checkOrCall && !a.raise && !a.fold;
}

}  // namespace holdem::ui
