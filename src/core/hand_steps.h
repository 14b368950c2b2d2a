#pragma once
// Steps of a hand that every rule set takes the same way: the draw request that marks an
// uncontested hand, the flags cleared at a deal, the buttons offered, and the record of how the
// user bets that the opponents judge the user by.
#include <cstdint>
#include <optional>

#include "desktop.h"
#include "events.h"
#include "opponents/ai_level.h"
#include "settings/settings_store.h"
#include "table/table_state.h"

namespace holdem {

// What every rule set's Deal begins with: the pot unpaid, the highlights off, the board and the
// opponents' cards cleared, the level chosen (none keeps it), the deal counted and the
// background written. A failed settings write raises SettingsWriteError.
void beginDeal(TableState& ts, Desktop& desktop, SettingsStore& settings,
               std::optional<AiLevel> level);

// A hand's start as every rule set tells it, from the table just dealt: its rules, limits, blinds
// asked for, the opponents' level and the cards dealt; the seats, the posts and the cash are
// each rule set's to fill in.
HandStartedEvent handStartOf(const TableState& ts, RuleSet rules);

// Marks the hand uncontested (the user folded and one opponent is left), then asks for a draw.
void drawTable(TableState& ts, Desktop& desktop);

// Clears the board and every opponent's cards, the board first.
void clearOpponentAreasAndBoard(const TableState& ts, Desktop& desktop);

// folded, wentAllIn, lastRaiser, outCount and the uncontested pot
void clearHandFlags(TableState& ts);

// The buttons alone; each rule set keeps where the match stands in its own state.
void offerHandActions(TableState& ts);  // Deal off; Check/Call, Raise, Fold on
void offerDealOnly(TableState& ts);     // Deal on, the hand's actions off
void offerNothing(TableState& ts);      // every button off

// Adds the chips the user has just put in to the user's betting total and judges the user loose
// or tight by it.
void noteUserBet(TableState& ts, std::int32_t paid);

}  // namespace holdem
