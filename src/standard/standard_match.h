#pragma once
// The standard fixed-limit rule set as a Match. Its picture is the standard table's state,
// repainted whole after every command and, by the handlers, before every message box, so that
// what the window shows and what a box speaks of agree. A match that New game under other rules
// may adopt paints nothing of its own until it is adopted.
#include "match/match.h"
#include "standard/standard_outputs.h"
#include "standard/standard_table.h"

namespace holdem {

class StandardMatch : public Match {
public:
  // A match on the window's view, telling its events to `events`; the opponents chosen sit down
  // at once.
  StandardMatch(Desktop& view, EventHub& events, Opponents opponents = Opponents::Classic);
  // New game's candidate under these rules: it starts from the state another match hands over
  // (the options, the generator and the cash) and whether that match's hand runs.
  StandardMatch(Desktop& view, EventHub& events, const TableState& from, bool handRuns,
                Opponents opponents = Opponents::Classic);

  RuleSet rules() const override { return RuleSet::Standard; }
  void startUp(SettingsStore& settings) override;
  void deal(SettingsStore& settings, std::optional<AiLevel> level) override;
  void checkOrCall() override;
  void raise() override;
  void fold() override;
  bool newMatch(std::string_view initialCashText) override;
  void chooseOpponents(Opponents opponents) override { nextOpponents_ = opponents; }
  void applyInitialCash(SettingsStore& settings, std::string_view text) override;
  void applyPlayUntil(SettingsStore& settings, std::string_view text) override;
  void applyBettingLimit(int step) override;
  void applyBackground(SettingsStore& settings, int item) override;
  void applyCardBack(SettingsStore& settings, int item) override;

  bool handRuns() const override;
  int seatToAct() const override;
  bool matchOver() const override;
  const TableState& state() const override { return st_.table; }
  const TableState& picture() const override { return picture_.state; }
  MatchTexts texts() const override;
  std::optional<BettingFigures> betting() const override;
  std::optional<OddsSpot> oddsSpot() const override;
  ButtonTips buttonTips() const override;
  bool invariantsHold() const override;
  void repaint() override;

  // The standard table itself, for its tests.
  standard::StandardTable& table() { return st_; }
  const standard::StandardTable& table() const { return st_; }

private:
  // Runs a command, then repaints the picture whatever it raised.
  template <typename Command>
  auto run(Command command);
  standard::StandardOutputs out() { return {view_, events_, picture_}; }
  void refresh() { standard::repaintPicture(st_, out()); }

  standard::StandardTable st_;
  Opponents nextOpponents_;  // who sits down at the next new match
  standard::ShownPicture picture_;
  Desktop& view_;
  EventHub& events_;
};

}  // namespace holdem
