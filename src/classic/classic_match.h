#pragma once
// The classic game as a Match: the classic table and its handlers, whose own reports
// ClassicEvents tells to the match's listeners as match events.
#include "classic/classic_events.h"
#include "match/match.h"

namespace holdem {

class ClassicMatch : public Match {
public:
  // A match on the window's view, telling its events to `events`, starting from the state given
  // (the options, the generator and the cash a New game under other rules hands over) and
  // whether that match's hand runs.
  ClassicMatch(Desktop& view, EventHub& events, const TableState& from = {}, bool handRuns = false);

  RuleSet rules() const override { return RuleSet::Classic; }
  void startUp(SettingsStore& settings) override;
  void deal(SettingsStore& settings, std::optional<AiLevel> level) override;
  void checkOrCall() override;
  void raise() override;
  void fold() override;
  bool newMatch(std::string_view initialCashText) override;
  void applyInitialCash(SettingsStore& settings, std::string_view text) override;
  void applyPlayUntil(SettingsStore& settings, std::string_view text) override;
  void applyBettingLimit(int step) override;
  void applyBackground(SettingsStore& settings, int item) override;
  void applyCardBack(SettingsStore& settings, int item) override;

  bool handRuns() const override;
  int seatToAct() const override;
  bool matchOver() const override;
  const TableState& state() const override { return ts_; }
  const TableState& picture() const override { return ts_; }
  MatchTexts texts() const override;
  std::optional<BettingFigures> betting() const override { return std::nullopt; }
  std::optional<OddsSpot> oddsSpot() const override;
  ButtonTips buttonTips() const override;
  bool invariantsHold() const override;
  void repaint() override { view_.redraw(ts_); }

private:
  ClassicContext play() { return {view_, events_}; }

  TableState ts_;
  Desktop& view_;
  ClassicEvents events_;
};

}  // namespace holdem
