#pragma once
// The classic game's own reports of its table, which only the classic rule set reads: it tells
// them again as match events (match/classic_events.h). The classic handlers are given the window
// and where these reports go as one context.
#include <cstdint>

#include "desktop.h"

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
  Win,         // amount: chips paid to the seat by the showdown or the uncontested win
  HandEnded,   // the showdown or the uncontested win; later events in the action belong to no hand
  Adjust,      // amount: the seat's new cash, set outside play
  CardsDealt,  // New game dealt the hand's cards again: the state's are the ones played
};

struct TableState;

struct GameEvent {
  EventKind kind;
  int seat = 0;  // seat index; 0 where no seat acts
  std::int32_t amount = 0;
  friend bool operator==(const GameEvent&, const GameEvent&) = default;
};

// Whoever reads the classic reports. It is told the state right after the event and must not
// change the game.
class GameListener {
public:
  virtual ~GameListener() = default;
  virtual void onGameEvent(const GameEvent& event, const TableState& ts) = 0;
};

// What a classic handler acts on besides the table: the window it draws on and asks, and where
// its reports go.
struct ClassicContext {
  Desktop& view;
  GameListener& reports;
};

// Tells the reports what has just happened.
inline void report(ClassicContext play, const TableState& ts, EventKind kind, int seat = 0,
                   std::int32_t amount = 0) {
  play.reports.onGameEvent(GameEvent{kind, seat, amount}, ts);
}

}  // namespace holdem
