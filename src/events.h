#pragma once
// What the game reports as it happens: the blinds, each answer and turn, the stages, the pot paid,
// cash set outside play, and the starts of hands and matches. The history, the log and the sound
// listen; none of them can change the game, and with nobody listening it runs the same.
#include <cstdint>

namespace holdem {

enum class EventKind : std::uint8_t {
  MatchStarted,    // start-up, or New game answered Yes; the cash is set
  HandStarted,     // a hand is dealt: the seats' cash before the blinds, who sits out
  PostSmallBlind,  // amount: what the seat actually paid (0 without cash)
  PostBigBlind,
  Call,   // amount: chips paid
  Check,  // amount 0
  Raise,  // amount: chips paid by this action
  Fold,
  Flop,  // the stage shown; amount 0
  Turn,
  River,
  Win,        // amount: chips paid to the seat by the showdown or the uncontested win
  HandEnded,  // the showdown or the uncontested win; later events in the action belong to no hand
  Adjust,     // amount: the seat's new cash, set outside play
};

struct TableState;

struct GameEvent {
  EventKind kind;
  int seat = 0;  // seat index; 0 where no seat acts
  std::int32_t amount = 0;
  friend bool operator==(const GameEvent&, const GameEvent&) = default;
};

// Whoever listens to what the game reports: the history, the log, the sound. It is told the
// state right after the event and must not change the game.
class GameListener {
public:
  virtual ~GameListener() = default;
  virtual void onGameEvent(const GameEvent& event, const TableState& ts) = 0;
};

}  // namespace holdem
