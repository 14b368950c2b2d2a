#pragma once
// One match, of either rule set, behind one interface: the commands of the window's buttons,
// menu and options panel (and of the driver's lines), and the queries of what they show. The
// window and the driver hold one Match and never ask which rule set it plays; only makeMatch
// (match/make_match.h) chooses. A match owns its whole state, draws on and asks the view it was
// made with, and tells what happens to the event hub it was made with; each command takes the
// settings it may write.
//
// A new rule set: its own folder of state and handlers below match/; a class here implementing
// every pure function of Match (the commands, the queries from its own state: handRuns, seatToAct,
// matchOver, the texts and the picture, the odds spot, the tips, its invariants), reporting only
// the match events of events.h; one row in kRuleSets (table/rule_set.h) with its names; and one
// row in match/make_match.cpp's makers, fresh and taking over from a match of other rules at New
// game.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "desktop.h"
#include "event_hub.h"
#include "opponents/ai_level.h"
#include "present/button_tips.h"
#include "present/odds_line.h"
#include "present/table_texts.h"
#include "settings/settings_store.h"
#include "table/table_state.h"

namespace holdem {

// The labels, the buttons and the result line; and, where the rules show the betting of the
// round, each seat's bet in it, the dealer button and whose turn it is.
struct MatchTexts {
  TableTexts table;
  bool betting = false;
  std::array<std::string, kSeatCount> roundBet;  // "" when the seat has put nothing in
  std::array<bool, kSeatCount> dealer{};
  std::array<bool, kSeatCount> toAct{};
};

// The betting of the hand in figures, where the rules keep it (the driver prints it).
struct BettingFigures {
  int button = 0;
  int toAct = kNoSeat;  // kNoSeat between hands
  std::int32_t currentBet = 0;
  int bets = 0;
  std::array<std::int32_t, kSeatCount> roundBet{};
  std::array<std::int32_t, kSeatCount> handBet{};
  std::array<bool, kSeatCount> inHand{};
  std::array<std::int32_t, kSeatCount> won{};
  int pots = 0;
};

class Match {
public:
  virtual ~Match() = default;

  virtual RuleSet rules() const = 0;

  // The program's start: the settings, the seed and the first hand. A failed settings write
  // raises SettingsWriteError.
  virtual void startUp(SettingsStore& settings) = 0;
  // Deal, at the level chosen (none keeps the level).
  virtual void deal(SettingsStore& settings, std::optional<AiLevel> level) = 0;
  virtual void checkOrCall() = 0;
  virtual void raise() = 0;
  virtual void fold() = 0;
  // New game with the initial cash as typed (ConversionError when it is not a whole number once
  // answered Yes); true when a new match has started.
  virtual bool newMatch(std::string_view initialCashText) = 0;
  // Who plays the opponents from the next new match on; only the standard rules offer a choice.
  virtual void chooseOpponents(Opponents) {}

  // The options panel.
  virtual void applyInitialCash(SettingsStore& settings, std::string_view text) = 0;
  virtual void applyPlayUntil(SettingsStore& settings, std::string_view text) = 0;
  virtual void applyBettingLimit(int step) = 0;
  virtual void applyBackground(SettingsStore& settings, int item) = 0;
  virtual void applyCardBack(SettingsStore& settings, int item) = 0;

  // Where the match stands, from the rule set's own state (never from the buttons shown): a hand
  // has been dealt and has not ended; whose turn it is (kNoSeat between hands); the match has
  // ended and only New game goes on.
  virtual bool handRuns() const = 0;
  virtual int seatToAct() const = 0;
  virtual bool matchOver() const = 0;
  // The game's record: the cash, the options, the actions offered, the cards.
  virtual const TableState& state() const = 0;
  // What the table picture draws.
  virtual const TableState& picture() const = 0;
  virtual MatchTexts texts() const = 0;
  virtual std::optional<BettingFigures> betting() const = 0;
  // What the user can see, for the odds line; none when the user is not in a running hand.
  virtual std::optional<OddsSpot> oddsSpot() const = 0;
  // The tooltips of Check/Call and Raise: what the click would put in now.
  virtual ButtonTips buttonTips() const = 0;
  // The invariants every command leaves behind.
  virtual bool invariantsHold() const = 0;

  // Paints the whole picture from the match's state: once a New game under other rules has made
  // this match the window's.
  virtual void repaint() = 0;
};

}  // namespace holdem
