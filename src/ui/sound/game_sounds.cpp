#include "ui/sound/game_sounds.h"

#include <algorithm>

#include "table/seats.h"

namespace holdem::ui {
namespace {

struct SoundOfEvent {
  std::optional<Sound> operator()(const MatchStartedEvent&) const { return std::nullopt; }
  std::optional<Sound> operator()(const HandStartedEvent&) const { return Sound::Deal; }
  std::optional<Sound> operator()(const CardsDealtEvent&) const { return std::nullopt; }
  std::optional<Sound> operator()(const StreetEvent&) const { return Sound::Deal; }
  std::optional<Sound> operator()(const CashAdjustedEvent&) const { return std::nullopt; }
  std::optional<Sound> operator()(const ActionEvent& e) const {
    switch (e.kind) {
      case ActionKind::Call:
      case ActionKind::Raise:
        return Sound::Chips;
      case ActionKind::Check:
        return Sound::Check;
      case ActionKind::Fold:
        return Sound::Fold;
    }
    return std::nullopt;
  }
  // The end of the match if the hand took a seat to the target, else the user's win, or an
  // opponent's.
  std::optional<Sound> operator()(const HandEndedEvent& e) const {
    if (e.ending == HandEnding::Abandoned) return std::nullopt;
    if (e.targetReached) return Sound::MatchOver;
    bool userWon = false, opponentWon = false;
    for (int pot = 0; pot < std::clamp(e.potCount, 0, kMaxPots); ++pot)
      for (int seat = 0; seat < kSeatCount; ++seat)
        if (e.pots[pot].won[seat] > 0) (seat == You ? userWon : opponentWon) = true;
    if (userWon) return Sound::YouWin;
    if (opponentWon) return Sound::OpponentWins;
    return std::nullopt;
  }
};

}  // namespace

std::optional<Sound> soundOf(const MatchEvent& event) { return std::visit(SoundOfEvent{}, event); }

void GameSounds::onMatchEvent(const MatchEvent& event) {
  if (!enabled_) return;
  if (const std::optional<Sound> sound = soundOf(event)) output_.play(*sound);
}

}  // namespace holdem::ui
