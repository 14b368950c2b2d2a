#include "ui/game_sounds.h"

#include "table/seats.h"
#include "ui/match_over.h"

namespace holdem::ui {

std::optional<Sound> soundOf(const GameEvent& event, const TableState& ts) {
  switch (event.kind) {
    case EventKind::HandStarted:
    case EventKind::Flop:
    case EventKind::Turn:
    case EventKind::River:
      return Sound::Deal;
    case EventKind::Call:
    case EventKind::Raise:
      return Sound::Chips;
    case EventKind::Check:
      return Sound::Check;
    case EventKind::Fold:
      return Sound::Fold;
    case EventKind::Win:
      return event.seat == You ? Sound::YouWin : Sound::OpponentWins;
    case EventKind::HandEnded:
      // Only a showdown ends the match; an uncontested win never does.
      if (ts.result.outcome == Outcome::Showdown && someoneReachedTheTarget(ts))
        return Sound::MatchOver;
      return std::nullopt;
    case EventKind::MatchStarted:
    case EventKind::PostSmallBlind:
    case EventKind::PostBigBlind:
    case EventKind::Adjust:
      return std::nullopt;
  }
  return std::nullopt;
}

void GameSounds::onGameEvent(const GameEvent& event, const TableState& ts) {
  if (!enabled_) return;
  if (const std::optional<Sound> sound = soundOf(event, ts)) output_.play(*sound);
}

}  // namespace holdem::ui
